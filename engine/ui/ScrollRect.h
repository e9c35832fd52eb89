#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A scroll view: the content rectangle moves inside the viewport when dragged or scrolled,
/// clamped so it never leaves a gap, on the axes that are on. The normalised position is 0..1
/// per axis (x: 0 left edge shown; y: 0 bottom edge shown).
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_TYPE("engine.ScrollRect")

public:
    using ScrollRectEvent = UIEvent<Vector2>;
    /// Listeners of a change of the normalised position, with the new one.
    ScrollRectEvent onValueChanged;

    RectTransform* GetContent() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    /// The viewport; the own rectangle when none is set.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool GetHorizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool GetVertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    float GetScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float s) { m_scrollSensitivity = s; }

    Vector2 GetNormalizedPosition() const;
    /// Moves the content to that position (clamped to 0..1); listeners hear of a change.
    void SetNormalizedPosition(const Vector2& position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    friend void RegisterUiTypes();
    /// The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    /// Moves the content by `delta` viewport units, clamped; notifies a change of position.
    void MoveContent(Vector2 delta);
    Vector2 PointerInViewport(const Vector2& screenPoint) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    float m_scrollSensitivity = 1.0f;
    bool m_dragging = false;
    Vector2 m_lastPointer;
};

} // namespace engine
