#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace GMModule {

/// Shrinks a button while it is pressed.
class ButtonAnimation : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_TYPE("GMModule.ButtonAnimation")

public:
    engine::Ref<engine::Transform> tweenTarget;  ///< own transform when unset
    float StartScale = 1;                       ///< released scale factor
    float Sacle = 0.95f;                        ///< pressed scale, a factor of the released one
    float pressedDuration = 0.1f;               ///< seconds of each scale tween
    bool Flip = false;                          ///< the released scale mirrors x
    engine::Vector3 normalScale;
    engine::Vector3 pressedScale;
    int tweenId = 0;  ///< id of its tweens: the component's instance id

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    bool IsInteractable() const;
    void TweenTo(const engine::Vector3& scale);
    /// Kills every tween of this component.
    void KillTweens();
};

} // namespace GMModule
