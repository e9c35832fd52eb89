#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace Proj_ylm {

void RegisterCoreTypes();

/// The over-head canvas of a role: turns toward the camera, shows the kill icon with the kill
/// count for 2.5 s, and pops up "+N" when the role picks up gold. Objects hide by scale.
class RazudHUDModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RazudHUDModel")

public:
    static constexpr int GoldID = 1001;
    static constexpr int killAiTime = 300;
    static constexpr int killAiLv = 30;

    /// Shows the icon of min(count, 7) kills for 2.5 s and vibrates the phone.
    void ShowKillIcon(int count);
    /// For gold only: "+count" rises to y 15 over 1 s and hides 1 s after the last pick-up.
    void ShowGoldSceneUI(int goodsId, int count);
    /// Stops the pending hide and the running rise.
    void StopGoldPopup();

    engine::Ref<engine::Image> killIcon;
    engine::Ref<engine::GameObject> m_Group;
    engine::Ref<engine::GameObject> m_GetGold;
    float KillIconTime() const { return _killIconTime; }
    bool KillIconShown() const { return _killIconShown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    friend void RegisterCoreTypes();
    static engine::Routine HideGoldLater(engine::Ref<engine::GameObject> gold, float seconds);
    void HideKillIcon();

    float _killIconTime = 0.0f;
    bool _killIconShown = false;
    engine::Ref<engine::RectTransform> _goldRect;
    float _goldWait = 1.0f;  ///< seconds before the pop-up hides
    engine::RoutineHandle _goldRoutine;
    std::shared_ptr<platform::tween::Tween> _goldTween;

    // Content paths below this object
    std::string m_killIconPath = "killIcon";
    std::string m_GroupPath = "Group";
    std::string m_GetGoldPath = "GetGold";
};

} // namespace Proj_ylm
