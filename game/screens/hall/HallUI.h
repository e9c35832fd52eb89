#pragma once

#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "game/core/RazudGameState.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

class HallKillRankItem;

/// The main menu between matches: starts matches (a brawl, or the teaching match), opens the
/// skin shop, store, settings, remove-ads, angel-and-demon and pack screens, keeps the pack
/// count-downs and drops the store's timed offers whose end time has passed.
class HallUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.HallUI")

public:
    HallUI();
    void Awake() override;
    void Refresh() override {}
    void Dispose() override;

    /// The start button ("scrimmage_Btn"): a brawl, or the solo guide on the first start.
    void ClickStart();
    /// Starts a match in `mode`, or on the first start the solo guide in its place.
    void StartGame(GameMode mode);
    /// Drops the end times of store type 3 goods that have passed; notifies the store badge.
    void CheckStore();

    /// Gold paid once when the player allows tracking from the hall's entry.
    static constexpr int TrackingRewardGold = 100;

private:
    void OnBuyADS(const GameFramework::ObjectArray* args);
    void OnTimelimitPackState(const GameFramework::ObjectArray* args);
    void OnWinPackState(const GameFramework::ObjectArray* args);
    /// Shows an offer's button while it is open, its time left rewritten every second of game time.
    void ShowOffer(engine::Button* button, RQDFramework::UI::LangText* text, int& timerId, bool open, int (*left)());
    /// The start of the button-click activity for one hall button.
    static void Report(const char* button);
    /// Wires a button to a handler that plays the click sound first unless `silent`.
    void Bind(engine::Button* button, void (HallUI::*handler)(), bool silent = false);
    static void OpenScreen(const char* className);
    void SetUpTrackingEntry();

    void ClickSetting();
    void ClickGuide();
    void ClickChangeSkin();
    void ClickStore();
    void ClickDevilAngel();
    void ClickTimelimitPack();
    void ClickWinPack();
    void ClickRemoveAds();

    engine::Button* setting_Btn = nullptr;
    engine::Button* scrimmage_Btn = nullptr;
    engine::Button* guide_Btn = nullptr;
    engine::Button* changeSkin_Btn = nullptr;
    engine::Button* Store_Btn = nullptr;
    engine::Button* removeAdsBtn = nullptr;
    engine::Button* TimelimitPackBtn = nullptr;
    engine::Button* DevilAngelBtn = nullptr;
    engine::Button* WinPackBtn = nullptr;
    engine::Image* killRankRoot = nullptr;
    RQDFramework::UI::LangText* TimelimitPackTxt = nullptr;
    RQDFramework::UI::LangText* WinPackTxt = nullptr;
    int storeTimerId = -1;
    int limitedPackTimerId = -1;
    int winPackTimerId = -1;
    std::vector<int> storeGoods;
    std::shared_ptr<HallKillRankItem> killRankItem;
};

} // namespace Proj_ylm
