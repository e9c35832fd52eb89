#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/InputListener.h"
#include "framework/kernel/InputListenerList.h"
#include "framework/kernel/MulTouchData.h"

#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

// Listener types of the input events
/// Single pointer at (x, y), screen pixels.
using OnTouchHandle = InputListener<float, float>;
/// Number of active touches and those touches.
using OnMulTouchHandle = InputListener<int, const std::vector<MulTouchData>&>;
/// The last touch left the screen.
using OnMulTouchEndHandle = InputListener<>;
/// Change of scale: pinch distance change / 50, or the scroll wheel.
using OnScaleHandle = InputListener<float>;
/// One key went down or up.
using OnKeyHandle = InputListener<engine::KeyCode>;
/// The keys held, in press order.
using OnKeyHoldHandle = InputListener<const std::vector<engine::KeyCode>&>;
/// A diagnostic text about the pointer; never raised so far.
using OnTouchDebugHandle = InputListener<const std::string&>;

/// Turns the engine's pointer and keyboard state into touch, click, multi-touch, scale and key
/// events. Lives on its own scene object "InputManager", kept across scene loads. Phones read
/// touches; other platforms read the left mouse button and the wheel as a single pointer.
/// Keys come from the frame's key events on every platform. Main thread only.
class InputManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.InputManager")

public:
    /// A release closer than this many pixels to the press point counts as a click.
    static inline int MoveStep = 50;

    /// The single instance: found on or added to the scene object "InputManager" (created when
    /// missing, kept across scene loads) and made again after it was destroyed. Without a running
    /// player it is a detached instance that keeps listeners but reads no input.
    static InputManager* Instance();

    // Subscriptions (on Instance); Remove drops the last registration of an equal listener
    static void AddTouchBeginListener(OnTouchHandle listener);
    static void RemoveTouchBeginListener(const OnTouchHandle& listener);
    static void AddTouchHoldListener(OnTouchHandle listener);
    static void RemoveTouchHoldListener(const OnTouchHandle& listener);
    static void AddTouchMoveListener(OnTouchHandle listener);
    static void RemoveTouchMoveListener(const OnTouchHandle& listener);
    static void AddTouchEndListener(OnTouchHandle listener);
    static void RemoveTouchEndListener(const OnTouchHandle& listener);
    static void AddClickListener(OnTouchHandle listener);
    static void RemoveClickListener(const OnTouchHandle& listener);
    static void AddTouchDebugListener(OnTouchDebugHandle listener);
    static void RemoveTouchDebugListener(const OnTouchDebugHandle& listener);
    /// Multi-touch begin and touch debug take listeners but are never raised: a multi-touch
    /// frame reports hold or move.
    static void AddMulTouchBeginListener(OnMulTouchHandle listener);
    static void RemoveMulTouchBeginListener(const OnMulTouchHandle& listener);
    static void AddMulTouchHoldListener(OnMulTouchHandle listener);
    static void RemoveMulTouchHoldListener(const OnMulTouchHandle& listener);
    static void AddMulTouchMoveListener(OnMulTouchHandle listener);
    static void RemoveMulTouchMoveListener(const OnMulTouchHandle& listener);
    static void AddMulTouchEndListener(OnMulTouchEndHandle listener);
    static void RemoveMulTouchEndListener(const OnMulTouchEndHandle& listener);
    static void AddScaleListener(OnScaleHandle listener);
    static void RemoveScaleListener(const OnScaleHandle& listener);
    static void AddKeyDownListener(OnKeyHandle listener);
    static void RemoveKeyDownListener(const OnKeyHandle& listener);
    static void AddKeyHoldListener(OnKeyHoldHandle listener);
    static void RemoveKeyHoldListener(const OnKeyHoldHandle& listener);
    static void AddKeyUpListener(OnKeyHandle listener);
    static void RemoveKeyUpListener(const OnKeyHandle& listener);

    // Lifecycle
    /// Empties every listener list; the pointer and key state stay.
    void Shutdown();

    // Reading input
    /// The per-frame step: touches on phones, the mouse elsewhere.
    void CheckTouch();
    /// The touch reading of one frame.
    void GetTouchInput();

    // Pointer and key state
    /// Pointer x of the last event-producing frame, screen pixels.
    float MouseX() const { return m_mouseX; }
    /// Pointer y of the last event-producing frame, screen pixels.
    float MouseY() const { return m_mouseY; }
    /// Active touches: 1 in single-touch frames, the counted touches in multi-touch frames, 0 after release.
    int MulTouchLen() const { return m_mulTouchLen; }
    /// Mouse: position of the previous frame while held, or of the last press or release.
    float LastX() const { return lastX; }
    float LastY() const { return lastY; }
    /// Where the current press began (z is 0 for touches).
    const engine::Vector3& PressPosition() const { return pressPosition; }
    /// Active touches of the last multi-touch frame; empty before the first one.
    const std::vector<MulTouchData>& Touches() const;
    /// The last scale change raised or computed.
    float ScaleDelta() const { return scaleDelta; }
    /// The last key seen in a key event; None before the first.
    engine::KeyCode LastKey() const { return lastKey; }
    /// Keys pressed and not yet released, in press order.
    const std::vector<engine::KeyCode>& HeldKeys() const { return heldKeys; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    /// The left mouse button and the wheel, read as a single pointer.
    void GetMouseInput();
    /// One event of the GUI event stream; null when the event is not a key event.
    void OnGUI(const engine::KeyEvent* current);
    /// Whether `manager` can go on serving as the instance.
    static bool IsLive(const InputManager* manager);

    float m_mouseX = 0.0f;
    float m_mouseY = 0.0f;
    float lastX = 0.0f;
    float lastY = 0.0f;
    engine::Vector3 pressPosition;
    int m_mulTouchLen = 0;
    std::optional<std::vector<MulTouchData>> touches;  ///< none until the first multi-touch frame
    float scaleDelta = 0.0f;
    engine::KeyCode lastKey = engine::KeyCode::None;
    std::vector<engine::KeyCode> heldKeys;

    InputListenerList<float, float> onTouchBegin;
    InputListenerList<float, float> onTouchHold;
    InputListenerList<float, float> onTouchMove;
    InputListenerList<float, float> onTouchEnd;
    InputListenerList<float, float> onClick;
    InputListenerList<const std::string&> onTouchDebug;
    InputListenerList<int, const std::vector<MulTouchData>&> onMulTouchBegin;
    InputListenerList<int, const std::vector<MulTouchData>&> onMulTouchHold;
    InputListenerList<int, const std::vector<MulTouchData>&> onMulTouchMove;
    InputListenerList<> onMulTouchEnd;
    InputListenerList<float> onScale;
    InputListenerList<engine::KeyCode> onKeyDown;
    InputListenerList<engine::KeyCode> onKeyUp;
    InputListenerList<const std::vector<engine::KeyCode>&> onKeyHold;
};

} // namespace GameFramework
