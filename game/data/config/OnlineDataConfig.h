#pragma once
// Sections: device source; parameters; resolution; helpers; private state.

#include "game/data/config/ABOnlineDefaultValueManager.h"
#include "game/data/config/ConfigDictionary.h"
#include "game/data/config/OnlineDataAttribute.h"
#include "game/support/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace MVR_Config {
struct ABOnlineDefaultConfig;
}

namespace Proj_ylm {

/// The game's remotely tunable parameters. Created on first use, when every parameter is
/// resolved once: the remote value of its key, else the A/B default for this device's
/// channel, region and language, else the default written on it. Read-only afterwards.
class OnlineDataConfig : public Singleton<OnlineDataConfig> {
public:
    // Device source
    /// What the parameters are resolved from; by default the app-info manager's answers.
    struct DeviceSource {
        std::function<std::string(const std::string&)> GetOnlineConfigParams;
        std::function<int()> GetAppChannelId;
        std::function<void(int)> SetAppChannelId;
        std::function<int()> GetDeviceLocalStatic;
        std::function<int()> GetLocaleLanguageCode;
        std::function<bool()> IsInstallVersion;
        std::function<bool()> IsDesignMode;  ///< the SDK feature switch DesignMode
        std::function<int()> GetAppDebugStatic;
    };
    static DeviceSource& Device();
    /// Back to the app-info manager's answers.
    static void ResetDevice();

    /// The values a numeric parameter may take, both ends included.
    struct Range {
        double min = 0;
        double max = 0;
    };
    /// A marked field: its name, attribute, where its value lives in an object and, for a
    /// number, the range its readers can use (a value outside it leaves the default).
    struct OnlineField {
        using Target = std::variant<int*, float*, bool*, std::string*, double*>;
        std::string name;
        OnlineDataAttribute attribute;
        std::function<Target(OnlineDataConfig&)> target;
        std::optional<Range> range;
    };
    /// Every marked field in declaration order.
    static const std::vector<OnlineField>& Fields();

    OnlineDataConfig();

    // Parameters
    int insertOpen = 0;                 ///< "ylm_insert_control" 0
    int showEval = 0;                   ///< "ylm_insert_control" 1
    int showInsert = 0;                 ///< "ylm_insert_control" 2
    int showBanner = 0;                 ///< "ylm_insert_control" 3
    int aiAtkCoefficient = 0;           ///< "ylm_scrimmage" 0: percent factor on the AI parry chance
    float ballSpeedAcc = 0;             ///< "ylm_ballSpeedAcc" 0
    float aiInvincible = 0;             ///< "ylm_aiInvincible" 0, seconds
    float ballKillCD = 0;               ///< "ylm_ballKillCD" 0, seconds
    float ballMaxSpeed = 0;             ///< "ylm_ballMaxSpeed" 0
    float ballSpeed = 0;                ///< "ylm_ballSpeed" 0
    std::string onLineRewardTable;      ///< "ylm_OnlineLevelreward": progress rewards as JSON
    int onLineADS = 0;                  ///< "ylm_removead" 0
    int onLineLevelReward = 0;          ///< "ylm_Levelreward" 0
    int onLineKillReward = 0;           ///< "ylm_Killreward" 0
    std::string onlineAIGroup;          ///< "ylm_AI": comma-separated AI-group ids
    int onlineDelAdOpenLv = 0;          ///< "ylm_delAd" 0
    int onlineDelAdTime = 0;            ///< "ylm_delAd" 1
    int onlineDelAdNumber = 0;          ///< "ylm_delAd" 2
    int onlineRevive = 0;               ///< "ylm_revive" 0: finished matches before the revive offer
    int onlineOpenKillBuff = 0;         ///< "ylm_killBuff" 0
    int onlineInvincibleOpen = 0;       ///< "ylm_invincible" 0: finished matches before the video pick-up
    int onlineInvincibleTime = 0;       ///< "ylm_invincible" 1: seconds of invincibility
    int onlineInvincibleCD = 0;         ///< "ylm_invincible" 2: respawn seconds of the pick-up
    int onlinePickUpGold = 0;           ///< "ylm_goldPickup" 0: finished matches before gold pick-ups
    int onlineSkinUIVideoShow = 0;      ///< "ylm_skinAd" 0
    int onlineDefenseBtnGlow = 0;       ///< "ylm_defenseShine" 0
    int killRankOpen = 0;               ///< "ylm_killCompetition" 0
    int killRankOpenLvCD = 0;           ///< "ylm_killCompetition" 1
    int killRankKillMax = 0;            ///< "ylm_killCompetition" 2
    int onlineInsertDesOpen = 0;        ///< "ylm_cpsm" 0
    int onlineLimitedOpen = 0;          ///< "ylm_xslb" 0
    int onlineLimitedNum = 0;           ///< "ylm_xslb" 1
    std::string onlineSkinShopConfig;   ///< "ylm_pfsd": skin prices as JSON
    std::string onlineGameAiConfig;     ///< "ylm_gameAiConfig": AI groups as JSON
    int onlineWinPackFirstOpen = 0;     ///< "ylm_winGift" 0
    int onlineWinPackLastOpen = 0;      ///< "ylm_winGift" 1
    int onlineWinPackDuration = 0;      ///< "ylm_winGift" 2, seconds
    int onlineAngleGiftFirstOpen = 0;   ///< "ylm_angleGift" 0
    int onlineAngleGiftLastOpen = 0;    ///< "ylm_angleGift" 1
    int onlineAngleGiftGetType = 0;     ///< "ylm_angleGift" 2
    int onlineAngleGiftValue = 0;       ///< "ylm_angleGift" 3

    // Resolution
    /// Once per object: code maps, A/B defaults, then every marked field.
    void OnInit();
    /// Converts `value` for the field's type and stores it (logged; a bad value keeps the field).
    /// A number field left outside its range (not finite, too small or too large) logs the
    /// parameter, the value and the range, and takes its default.
    void SetValue(const OnlineField* field, const std::string& value);

    // Helpers
    /// The remote text of `key`; `defaultValue` when it is empty; nothing for an empty key.
    std::optional<std::string> GetOnlineStr(const std::string& key, const std::optional<std::string>& defaultValue) const;
    std::vector<int> GetOnlineIntArray(const std::string& key, const std::string& defaultValue, char separator) const;
    static int StringToInt(const std::string& text, int defaultValue);
    static std::vector<int> StringToIntArray(const std::string& text, char separator, int defaultValue);
    static std::string GetValueFromArray(const std::vector<std::string>& pieces, int index, const std::string& defaultValue);
    /// The text without white space; nothing when it, or the result, is empty.
    static std::optional<std::string> StringToNullEmpty(const std::string& text);
    static std::optional<std::string> GetLocalData(const std::string& key);
    static bool HasLoaclData(const std::string& key);
    static std::optional<std::string> RemoveLocalData(const std::string& key);

    /// The A/B chooser (null before OnInit).
    const MVRModuleABOnline::ABOnlineDefaultValueManager* ABDefaults() const { return abDefaults.get(); }
    /// The A/B default table by row ID.
    const ConfigDictionary<std::string, std::shared_ptr<MVR_Config::ABOnlineDefaultConfig>>* GetABDefaultTable();

private:
    void InitMappingTables();
    void InitABOnlineDefaultValueManager();
    void ApplyOnlineValues();
    std::vector<int> ParseCodeList(const std::string& text, const std::map<std::string, std::string>& codes) const;
    std::vector<std::string> ParseChannelList(const std::string& text) const;
    static void LogOnline(const std::string& text);
    void HoldRange(const OnlineField& field, const std::string& value);

    std::unique_ptr<MVRModuleABOnline::ABOnlineDefaultValueManager> abDefaults;
    std::map<std::string, std::string> languageCodes;
    std::map<std::string, std::string> channelCodes;
    std::map<std::string, std::string> countryCodes;
    std::optional<ConfigDictionary<std::string, std::shared_ptr<MVR_Config::ABOnlineDefaultConfig>>> abDefaultTable;
    bool isInitialized = false;
};

} // namespace Proj_ylm
