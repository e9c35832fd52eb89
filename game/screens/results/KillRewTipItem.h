#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/Any.h"
#include "game/data/meta/DeadUIData.h"

#include <memory>
#include <vector>

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

struct RewardConfig;

/// The kill-reward progress of the result screen, bound to its "PropCommonItem" node: drives the
/// reward plans once per match, shows the current kill-plan row and flies one icon per kill into
/// the progress bar.
class KillRewTipItem : public std::enable_shared_from_this<KillRewTipItem> {
public:
    ~KillRewTipItem();
    /// Finds the parts below `root`, advances the reward plans and shows the progress.
    void Init(engine::GameObject* root, const DeadUIData& data, const engine::Vector3& startPos);
    /// Completes and kills every running flight.
    void Clear();
    /// "OpenRewardBtn" is active exactly while a kill-plan reward is pending and not yet owned.
    void ApplyOpenButtonRule();
    void ClickOpenReward();

    // Parts
    engine::Ref<engine::GameObject> m_Obj;
    engine::Ref<engine::Image> rewIcon;
    engine::Ref<engine::Text> killProgress;
    engine::Ref<engine::GameObject> killIcon;
    engine::Ref<engine::Image> killProgressImg;
    engine::Ref<engine::GameObject> openRewardBtn;

    // State
    DeadUIData m_Data;
    std::shared_ptr<RewardConfig> m_CurrConfig;
    int m_CurrKillNum = 0;
    engine::Vector3 m_StartPos;
    std::vector<std::shared_ptr<platform::tween::Tween>> m_Sequences;
    /// The copies of "killIcon" that flew.
    std::vector<engine::Ref<engine::GameObject>> m_Flown;

private:
    void ShowProgress();
    void KillFlight();
    void OnSkinAdded(const GameFramework::ObjectArray* args);
    std::shared_ptr<platform::tween::Tween> m_fill;
    bool m_listening = false;
};

} // namespace Proj_ylm
