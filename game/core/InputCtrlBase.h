#pragma once

#include "engine/math/Vector2.h"
#include "game/core/TouchEventData.h"

#include <functional>
#include <memory>

namespace Proj_ylm {

/// Turns raw pointer input into click, begin drag, drag with a direction, end drag and zoom.
/// A plain object: its owner calls OnUpdate once per frame. Every callback is optional.
class InputCtrlBase {
public:
    using TouchHandler = std::function<void(TouchEventData&)>;
    using DragHandler = std::function<void(TouchDirection, TouchEventData&)>;
    using ZoomHandler = std::function<void(ZoomType, engine::Vector2, engine::Vector2)>;
    /// Whether a screen position may be handled; a false answer skips the frame.
    using ScreenValid = std::function<bool(engine::Vector2)>;

    InputCtrlBase(TouchHandler onClick, TouchHandler onBeginDrag, TouchHandler onEndDrag, DragHandler onDrag,
                  ZoomHandler onZoom);
    virtual ~InputCtrlBase() = default;

    // The frame step and its parts (the parts answer whether they acted)
    virtual void OnUpdate() = 0;
    virtual bool CheckClick() = 0;
    virtual bool CheckBeginDrag() = 0;
    virtual bool CheckEndDrag() = 0;
    virtual bool CheckDrag() = 0;
    virtual bool DispatchDrag(TouchDirection direction, TouchEventData& data);
    virtual bool CheckZoom() = 0;

    /// The shared record, made on first use.
    TouchEventData& TouchData();
    /// Direction of a movement: up, down, right or left by its larger part; none for no
    /// movement or an exact diagonal.
    static TouchDirection DirectionOf(engine::Vector2 delta);

    bool m_IsBeginDrag = false;
    bool m_IsEndDrag = true;
    bool m_IsDraging = false;
    TouchHandler OnClick;
    TouchHandler OnBeginDrag;
    TouchHandler OnEndDrag;
    DragHandler OnDrag;
    ZoomHandler OnZoom;
    ScreenValid screenValid;

protected:
    /// Game time in scaled seconds since start.
    static float GameTime();
    void Invoke(const TouchHandler& handler);
    /// True when the gate is set and refuses `position`.
    bool Refused(engine::Vector2 position) const { return screenValid && !screenValid(position); }

private:
    std::unique_ptr<TouchEventData> m_TouchData;
};

} // namespace Proj_ylm
