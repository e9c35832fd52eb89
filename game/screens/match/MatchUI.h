#pragma once

#include "engine/routine/Routine.h"
#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

class ImageAnim;
class MatchPlayerInfo;

/// The match-making screen outside guide levels: one card per role (the hero, then each computer
/// role of the line-up) connecting one by one after random delays, a widening mask, the start
/// count-down (sound 157 for the numbers, 158 for the start), then the match starts once it is in
/// WaitStart.
class MatchUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.MatchUI")

public:
    MatchUI();
    void Awake() override;
    void Refresh() override {}
    void Dispose() override;

    /// One more card connected: "nowNumTT" shows the progress.
    void LoadComplete();
    /// The connection animation of the cards, then the mask and the count-down.
    void PlayMatchAnim();
    /// The end of the count-down: the cards go, the screen closes, the match starts at WaitStart.
    void CloseUI();

    int Connected() const { return connected; }
    const std::vector<std::shared_ptr<MatchPlayerInfo>>& Cards() const { return cards; }
    float LongestDelay() const { return longestDelay; }

private:
    void OnLineupReady(const GameFramework::ObjectArray* args);
    engine::Routine WaitLineup();
    engine::Routine OpenMask();
    void CountDownFrame(int frame);
    static engine::Routine StartWhenWaitStart();

    std::vector<std::shared_ptr<MatchPlayerInfo>> cards;
    int connected = 0;
    bool lineupReady = false;
    float longestDelay = 0;
    platform::tween::TweenPtr countTween;
    engine::Image* roleItem = nullptr;
    engine::Image* maskHole = nullptr;
    RQDFramework::UI::LangText* progressText = nullptr;
    ImageAnim* countDown = nullptr;
    engine::RoutineHandle m_wait;
};

} // namespace Proj_ylm
