#pragma once

#include "game/data/hub/GameState.h"
#include "game/data/report/ActivityEnum.h"
#include "game/data/report/LevelStruct.h"
#include "game/data/save/GoodType.h"
#include "game/data/save/ReportGoodsEnum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Proj_ylm {

/// The game's gateway to the ads policy and the analytics records: short decisions over the
/// online parameters and the saved record, and records filled here and handed to the SDK's
/// report manager. Reached as `MVRModule::ADHelper()`; its operations need no instance state.
class MVRADHelper {
public:
    static constexpr const char* InsertPackScreen = "InsertPackUI";

    // Ads and prompts
    /// Requests an interstitial named "win" or "fail" when the policy allows it; the first
    /// allowed time opens the insert-pack screen instead.
    static bool ShowADInterst(bool isWin);
    static void ShowBanner();
    static void HideBanner();
    /// Opens the store-rating prompt once per installation, after `count` passes `showEval`.
    static bool ShowEvaluate(int count);
    static void IPhoneShake(std::int64_t milliseconds, int level);

    // Match reports
    static void ReportModeStart();
    static void ReportGameLevel(GameState state, int levelId, int skinId, int skillId, int killNum, const std::string& weaponId,
                                const std::string& killEffId, const std::string& mapId, const std::string& aiGroup,
                                const std::string& playerRank, int batNum, int skillUseNum, int ballSpeed);
    static void ReportGameLevel_WinOrFail(GameState state, const LevelStruct& level);

    // Activity reports
    static void ReportActivity_Start(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                     const std::string& mode3);
    static void ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1);
    static void ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                      const std::string& mode3);
    static void ReportActivity_Unlock(ActivityEnum activity, const std::string& mode1, int mode2, int mode3);
    static void ReportActivity_Reward(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                      const std::string& mode3);
    static void ReportActivity_Complete(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                        const std::string& mode3);
    static void ReportActivity_Giveup(ActivityEnum activity, const std::string& mode1, const std::string& mode2,
                                      const std::string& mode3);

    // Currency and goods reports
    static void ReportItem_Get(int itemId, int amount, int total, GoodType source, const std::string& text);
    static void ReportItem_Cost(int itemId, int amount, int total, GoodType source, const std::string& text);
    static void ReportGoodsInfo(int itemId, int type1, int type2, int delta, int count, ReportGoodsEnum source);
    static void ReportGoodsUse(int itemId, int type1, int type2);
    static void ReportTalentlevelup(int level);

    /// The last match-end facts handed to the reports, for the arena's summary and the tests.
    static inline std::optional<LevelStruct> lastEndRecord;
    static inline GameState lastEndState = GameState::None;
};

} // namespace Proj_ylm
