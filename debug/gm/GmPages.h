#pragma once
// The game's GM pages. They belong to the game's code module (namespace Proj_ylm), where the
// GM controller finds them; their registration order breaks ties of equal sequence.

#include "debug/gm/DebugMenu.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/EventHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

using CommonGameModule::GM::DebugMenu;

class InfoDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.InfoDebugMenu")

public:
    std::string Label1, Label_GetAppChannel, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
        Label11, Label12, Label13;
    std::optional<std::string> Label14;

    void Init() override;
    void OnDispose() override;
    void SetAppDebugStatic(const GameFramework::ObjectArray* args = nullptr);
    static std::string GetDeviceRegion(int code);

private:
    GameFramework::EventHandler m_handler;
};

class LeftDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.LeftDebugMenu")
};

class OnlineDataDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.OnlineDataDebugMenu")

public:
    void Init() override;
    /// Appends one label per "key=value" piece of the text (", " or "|" between pieces).
    void ParseParams(const std::string& all);
};

class RightDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.RightDebugMenu")
};

class SystemDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.SystemDebugMenu")

public:
    bool _isShowAllBtn = true;
    std::vector<engine::Ref<engine::Button>> _btns;
    bool _isShowBtnAd = true;
    std::vector<engine::Ref<engine::Image>> _rewardAds;

    bool IsShowAllBtn() const { return _isShowAllBtn; }
    void IsShowAllBtn(bool value);
    bool IsShowRewardBtnAd() const { return _isShowBtnAd; }
    void IsShowRewardBtnAd(bool value);
    bool IsLocaTime() const;
    void IsLocaTime(bool value);

    void ChangeTestMode();
    void Debugshowdebugsystem();
    void Debughidedebugsystem();
    void DebugOpenLeftRightGM();
    void DebugLangChange();
    void ReMoveVideo();
    void RestReMoveVideo();
    void ShowNowTime();
    void ShowNowTime02();

private:
    void ShowBtn();
    void HideBtn();
    void ShowRewardBtnAd();
    void HideRewardBtnAd();
};

class MainDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.MainDebugMenu")

public:
    bool WuDi() const;
    void WuDi(bool value);

    void ChangeWinCount();
    void AddDiamond();
    void SetGoldSpeed();
    void SetUpOffPos();
    void AddGold();
    void SetBallSpeed();
    void SetDownOffPos();
    void SetUpDownLimit();
    void SetRotateSpeed();
    void GameWin();
    void ChangePlayGameCount();
    void SetUpDownRotateSpeed();

private:
    void AddCurrency(bool gold);
};

class SKinSystem : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.SKinSystem")

public:
    void AddSkin();
};

class KillRankGM : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.KillRankGM")

public:
    void RefreshAIKill();
};

class ShockDebugMenu : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.ShockDebugMenu")

public:
    void Debug01();
    void Debug02();
    void Debug03();
    void Debug04();
    void Debug05();
    void Debug06();
};

class GameAIGM : public DebugMenu {
    ENGINE_TYPE("Proj_ylm.GameAIGM")

public:
    int AIId() const;
};

/// Registers the pages in the game's type order, with their markers and members.
void RegisterGmPages();

/// The toast shown when a typed value is refused; nothing is changed then.
inline constexpr const char* RefusedInputToast = "GM输入无效：";

} // namespace Proj_ylm
