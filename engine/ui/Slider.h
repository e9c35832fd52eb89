#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A value between a minimum and a maximum, set in code or by pressing and dragging along the
/// control's rectangle; the fill rectangle's anchors follow the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_TYPE("engine.Slider")

public:
    enum class Direction { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };
    using SliderEvent = UIEvent<float>;
    /// Listeners of a change of value, with the new value.
    SliderEvent onValueChanged;

    // Range and value
    float GetMinValue() const { return m_minValue; }
    void SetMinValue(float v);
    float GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    float GetValue() const { return m_value; }
    /// Clamps (and rounds with whole numbers); the listeners hear of a real change only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction of the range, 0..1.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction d) { m_direction = d; }

    // Visuals
    RectTransform* GetFillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    friend void RegisterUiTypes();
    void Set(float v, bool notify);
    void UpdateVisuals() const;
    void UpdateFromPointer(const PointerEventData& eventData);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
};

} // namespace engine
