/*
 * Answers input queries from two snapshots, the previous and the current frame, and replays
 * scripted input. Advance shifts the current snapshot to previous and polls the source for a new
 * one, so presses and releases show up by comparing the two. Queries read the state Attach last
 * set, or an empty fallback. ScriptedInput is one such source: its builders fill a map of frames
 * ahead of time and Poll looks them up.
 */
#include "engine/input/Input.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Nothing ever advances this state, so without a player every query reads empty.
Input::State g_noPlayerInput;
// Not owned: whoever attaches a state must detach it before destroying it. Only the pointer is
// atomic; the state behind it has no lock.
std::atomic<Input::State*> g_attached{nullptr};

Input::State& CurrentState() {
    Input::State* state = g_attached.load();
    return state ? *state : g_noPlayerInput;
}

constexpr int kMouseButtons = 3;

bool IsMouseKey(KeyCode key) {
    int code = static_cast<int>(key);
    return code >= static_cast<int>(KeyCode::Mouse0) && code < static_cast<int>(KeyCode::Mouse0) + kMouseButtons;
}

bool IsHeld(const InputFrame& frame, KeyCode key) {
    if (key == KeyCode::None) return false;
    if (IsMouseKey(key) && frame.mouseButtons[static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0)]) return true;
    return std::find(frame.keysHeld.begin(), frame.keysHeld.end(), key) != frame.keysHeld.end();
}

bool HasEvent(const InputFrame& frame, KeyCode key, bool down) {
    if (key == KeyCode::None) return false;
    return std::any_of(frame.keyEvents.begin(), frame.keyEvents.end(),
                       [&](const KeyEvent& e) { return e.key == key && e.down == down; });
}

/// Maps a mouse button number to its key code; None for buttons this engine does not track.
KeyCode MouseKey(int button) {
    // None reads false in the key queries, so button 3 or -1 gives false instead of indexing past
    // the three buttons.
    if (button < 0 || button >= kMouseButtons) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

/// Refuses frames that are negative or whose span [frame, frame + extra] would overflow.
void CheckFrames(const char* builder, int frame, int extra) {
    // Subtracting keeps the check itself from overflowing: with extra 1, frame INT_MAX is refused
    // and INT_MAX - 1 passes.
    if (frame < 0 || frame > INT_MAX - extra) {
        throw std::invalid_argument(std::string("ScriptedInput::") + builder + ": frame " + std::to_string(frame) +
                                    " is outside the frame range");
    }
}

} // namespace

// ---- Touches

int Input::TouchCount() {
    const State& state = CurrentState();
    int count = static_cast<int>(state.current.touches.size());
    return state.multiTouch ? count : std::min(count, 1);
}

Touch Input::GetTouch(int index) {
    int count = TouchCount();
    // Checked against the limited count, so with multi-touch off index 1 throws even when the
    // frame holds two touches.
    if (index < 0 || index >= count) {
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is outside the " +
                                std::to_string(count) + " touches of this frame");
    }
    return CurrentState().current.touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() { return CurrentState().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { CurrentState().multiTouch = enabled; }

// ---- Mouse

Vector3 Input::MousePosition() { return CurrentState().current.mousePosition; }

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

float Input::GetAxis(std::string_view name) {
    return name == "Mouse ScrollWheel" ? CurrentState().current.scrollWheel : 0.0f;
}

// ---- Keys

bool Input::GetKey(KeyCode key) { return IsHeld(CurrentState().current, key); }

bool Input::GetKeyDown(KeyCode key) {
    const State& state = CurrentState();
    // The event catches a press and release inside one frame, which the held sets miss.
    return (IsHeld(state.current, key) && !IsHeld(state.previous, key)) || HasEvent(state.current, key, true);
}

bool Input::GetKeyUp(KeyCode key) {
    const State& state = CurrentState();
    // A key with both a down and an up event in one frame reads true here and in GetKeyDown, even
    // if the held sets never list it.
    return (!IsHeld(state.current, key) && IsHeld(state.previous, key)) || HasEvent(state.current, key, false);
}

const std::vector<KeyEvent>& Input::KeyEvents() { return CurrentState().current.keyEvents; }

// ---- Frame advance

void Input::Attach(State* state) { g_attached = state; }

void Input::Advance(State& state, int frame) {
    state.previous = std::move(state.current);
    // Moving only copies plain members such as the buttons and the wheel, so without this reset
    // they would repeat when there is no source. Keys held before then read as released once.
    state.current = InputFrame{};
    if (!state.source) return;
    try {
        state.current = state.source->Poll(frame);
    } catch (const std::exception& e) {
        // A failing source must not stop the frame loop; the frame simply has no input.
        Debug::LogError("Input: the input source failed at frame " + std::to_string(frame) + ": " + e.what());
        state.current = InputFrame{};
    }
}

// ---- ScriptedInput

void ScriptedInput::At(int frame, InputFrame input) { m_frames[frame] = std::move(input); }

InputFrame ScriptedInput::Poll(int frame) {
    auto it = m_frames.find(frame);
    return it == m_frames.end() ? InputFrame{} : it->second;
}

// The frame given is kept: with frames 3, 5 and 8 stored, ForgetBefore(5) drops only 3.
void ScriptedInput::ForgetBefore(int frame) { m_frames.erase(m_frames.begin(), m_frames.lower_bound(frame)); }

void ScriptedInput::Tap(int frame, Vector2 position) {
    CheckFrames("Tap", frame, 1);
    // One id is chosen for the whole span before either touch is added, so both belong to the same
    // finger. After a tap at 5, a tap at 6 gets id 1, because finger 0 still ends there.
    int id = FreeFingerId(frame, frame + 1);
    FrameAt(frame).touches.push_back({id, position, Vector2::Zero(), TouchPhase::Began});
    FrameAt(frame + 1).touches.push_back({id, position, Vector2::Zero(), TouchPhase::Ended});
}

void ScriptedInput::Drag(int startFrame, Vector2 from, Vector2 to, int frames) {
    if (frames < 1) {
        throw std::invalid_argument("ScriptedInput::Drag: a drag needs at least 1 frame of movement, got " +
                                    std::to_string(frames));
    }
    CheckFrames("Drag", startFrame, frames < INT_MAX ? frames + 1 : INT_MAX);
    int lastFrame = startFrame + frames + 1;
    int id = FreeFingerId(startFrame, lastFrame);
    FrameAt(startFrame).touches.push_back({id, from, Vector2::Zero(), TouchPhase::Began});
    Vector2 previous = from;
    // For a drag from x 0 to 40 in 4 frames starting at 10, the moves fall on frames 11 to 14 at x
    // 10, 20, 30 and 40, and the finger lifts at 15.
    for (int step = 1; step <= frames; ++step) {
        // The last step lands exactly on `to`, free of rounding.
        Vector2 position = step == frames ? to : from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames));
        FrameAt(startFrame + step).touches.push_back({id, position, position - previous, TouchPhase::Moved});
        previous = position;
    }
    FrameAt(lastFrame).touches.push_back({id, to, Vector2::Zero(), TouchPhase::Ended});
}

void ScriptedInput::Key(int frame, KeyCode key) {
    if (key == KeyCode::None) throw std::invalid_argument("ScriptedInput::Key: KeyCode::None is not a key");
    CheckFrames("Key", frame, 1);
    InputFrame& down = FrameAt(frame);
    down.keyEvents.push_back({key, true});
    if (std::find(down.keysHeld.begin(), down.keysHeld.end(), key) == down.keysHeld.end()) down.keysHeld.push_back(key);
    FrameAt(frame + 1).keyEvents.push_back({key, false});
}

void ScriptedInput::MouseClick(int frame, Vector3 position) {
    CheckFrames("MouseClick", frame, 1);
    InputFrame& down = FrameAt(frame);
    down.mousePosition = position;
    down.mouseButtons[0] = true;
    // No button is cleared here; the release is read from the button being held in the frame
    // before and not in this one. Clicks on frames 5 and 6 therefore read as one press, released
    // at 7.
    FrameAt(frame + 1).mousePosition = position;
}

void ScriptedInput::Scroll(int frame, float amount) {
    CheckFrames("Scroll", frame, 0);
    FrameAt(frame).scrollWheel += amount;
}

// Creates an empty frame on first use and returns the existing one after that, which is what lets
// builders merge. Callers check the frame range first.
InputFrame& ScriptedInput::FrameAt(int frame) { return m_frames[frame]; }

int ScriptedInput::FreeFingerId(int first, int last) const {
    std::set<int> used;
    for (auto it = m_frames.lower_bound(first); it != m_frames.end() && it->first <= last; ++it) {
        for (const Touch& touch : it->second.touches) used.insert(touch.fingerId);
    }
    // Gaps are reused: with ids 0, 1 and 3 taken, the result is 2.
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

} // namespace engine
