#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in one frame. Positions are in pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Key codes (values follow the common ASCII-based numbering).
enum class KeyCode : int {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 304, RightShift = 303, LeftControl = 306, RightControl = 305,
    Mouse0 = 323, Mouse1, Mouse2,
};

/// A key going down or up, as the GUI event stream reports it.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

/// Everything an input source reports for one frame.
struct InputFrame {
    std::vector<Touch> touches;
    Vector3 mousePosition;
    bool mouseButtons[3] = {false, false, false};  ///< held this frame
    float scrollWheel = 0.0f;                      ///< axis "Mouse ScrollWheel"
    std::vector<KeyCode> keysHeld;
    std::vector<KeyEvent> keyEvents;
};

/// Where input comes from: a script, a test, or a window.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// The state of frame `frame` (the player's frame count).
    virtual InputFrame Poll(int frame) = 0;
};

/// Input of the current frame, read from the current player's state. Without a player, or
/// with a player that has no source, every query reads empty, false or 0.
class Input {
public:
    // Touches
    /// Fingers on the screen this frame; at most 1 while multi-touch is disabled.
    static int TouchCount();
    /// Touch `index` of this frame; throws std::out_of_range outside [0, TouchCount()).
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    /// When disabled, only the first touch of each frame is reported.
    static void SetMultiTouchEnabled(bool enabled);

    // Mouse (buttons 0 left, 1 right, 2 middle; other numbers read false)
    static Vector3 MousePosition();
    /// True while `button` is held.
    static bool GetMouseButton(int button);
    /// True in the frame `button` went down.
    static bool GetMouseButtonDown(int button);
    /// True in the frame `button` was released.
    static bool GetMouseButtonUp(int button);
    /// "Mouse ScrollWheel"; other names read 0.
    static float GetAxis(std::string_view name);

    // Keys (Mouse0..Mouse2 read the mouse buttons)
    /// True while `key` is held.
    static bool GetKey(KeyCode key);
    /// True in the frame `key` went down, or when this frame's events hold a down event of it.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame `key` was released, or when this frame's events hold an up event of it.
    static bool GetKeyUp(KeyCode key);
    /// This frame's key events, in order.
    static const std::vector<KeyEvent>& KeyEvents();

    /// Per-player input state; the player owns it and advances it once per frame.
    struct State {
        std::shared_ptr<InputSource> source;  ///< null: no input at all
        InputFrame previous;
        InputFrame current;
        bool multiTouch = true;
    };
    /// The state the queries read: the current player's, attached while it is current (null: none).
    static void Attach(State* state);
    /// Advances the state to `frame` (called by the player at the start of a frame). A source
    /// that throws is logged and its frame reads empty.
    static void Advance(State& state, int frame);
};

/// An input source that replays frames given in advance; a frame not given is empty. The
/// builders add to the frames they touch, so several inputs on one frame merge; builders
/// throw std::invalid_argument on a negative frame, an empty drag or KeyCode::None, and then
/// change nothing.
class ScriptedInput : public InputSource {
public:
    /// Sets the input of one frame, replacing what the frame held.
    void At(int frame, InputFrame input);
    InputFrame Poll(int frame) override;
    /// Drops the frames before `frame`, for a source fed as it goes that no one polls again.
    void ForgetBefore(int frame);

    // Builders
    /// A finger that touches `position` at `frame` (Began) and lifts at `frame` + 1 (Ended).
    void Tap(int frame, Vector2 position);
    /// A finger that touches `from` at `startFrame` (Began), moves in even steps to reach `to`
    /// at `startFrame` + `frames` (Moved, with deltaPosition) and lifts there one frame later
    /// (Ended). `frames` must be at least 1.
    void Drag(int startFrame, Vector2 from, Vector2 to, int frames);
    /// `key` goes down and is held at `frame` and goes up at `frame` + 1.
    void Key(int frame, KeyCode key);
    /// The mouse at `position` with the left button held at `frame`, released at `frame` + 1.
    void MouseClick(int frame, Vector3 position);
    /// Adds `amount` to the scroll wheel axis of `frame`.
    void Scroll(int frame, float amount);

private:
    InputFrame& FrameAt(int frame);
    /// The smallest finger id that no touch of frames [first, last] uses.
    int FreeFingerId(int first, int last) const;

    std::map<int, InputFrame> m_frames;
};

} // namespace engine
