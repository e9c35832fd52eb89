#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace GameFramework {

void RegisterUITypes();

/// Scales a button (or another transform) on hover and press, with a pulse for repeating
/// buttons (OnHold). Scale tweens use an in-out quadratic ease; a new one does not stop a
/// running one.
class ButtonScale : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
    ENGINE_TYPE("GameFramework.ButtonScale")

public:
    engine::Ref<engine::Transform> tweenTarget;
    bool showHover = false;
    engine::Vector3 hoverScale{1, 1, 1};
    float hoverDuration = 0.2f;
    bool showPressed = true;
    engine::Vector3 pressedScale{0.8f, 0.8f, 0.8f};
    float pressedDuration = 0.1f;
    bool IsRepeating = false;
    engine::Vector3 restScale;
    bool isStarted = false;
    bool isPressed = false;
    bool isHoldReady = true;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// One press pulse of a repeating button (0.05 s down, 0.05 s back).
    void OnHold();

protected:
    void Start() override { Capture(); }

private:
    friend void RegisterUITypes();
    void Capture();
    void RefreshInteractable();
    void SetPressed(bool pressed);
    void SetHover(bool over);
    void TweenTo(const engine::Vector3& scale, float duration);
};

} // namespace GameFramework
