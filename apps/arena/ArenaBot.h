#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "game/core/GameUI.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace Arena {

/// `screen` when it is open with its template shown, else null.
template <class T>
T* IfShown(T* screen) {
    return screen && !screen->m_isDispose && screen->sceneObject && screen->IsVisible() ? screen : nullptr;
}
/// The open screen of that class name once its template is shown, or null.
inline GameFramework::BaseUI* Shown(const std::string& className) { return IfShown(Proj_ylm::GameUI::Get(className)); }
/// The open screen of class T once its template is shown, or null.
template <class T>
T* Shown() {
    return IfShown(Proj_ylm::GameUI::Get<T>());
}

/// Plays the hero the way a player's fingers would: touches that the engine's event system
/// turns into presses, drags and clicks on the battle screen's joystick area and its attack,
/// skill, jump and dance buttons. It wanders, jumps now and then, uses the skill when it is
/// ready, opens the guard when the ball comes close (missing a share of the approaches, so that
/// matches are won and lost) and watches the match-making cards and count-down. The touches go
/// to the current player's scripted input, installed when the player has none.
class ArenaBot {
public:
    explicit ArenaBot(std::uint32_t seed, float missChance = 0.3f);

    /// One frame of decisions, for the frame the player runs next; outside a started match it
    /// only lifts a finger still down and watches the match-making screen.
    void Tick();

    /// A tap (down next frame, up the one after) on the centre of the element at `path` in
    /// the screen's template; false when the element is missing or hidden.
    bool Tap(GameFramework::BaseUI* screen, const std::string& path);
    /// The screen position of the centre of the element at `path`; false when missing or hidden.
    /// Whether a finger on the centre of the element at `path` would touch it (or a part of
    /// it) first, not a screen opened over it.
    static bool Reaches(GameFramework::BaseUI* screen, const std::string& path);
    static bool CentreOf(GameFramework::BaseUI* screen, const std::string& path, engine::Vector2& centre);

    int Guards() const { return m_guards; }
    int Misses() const { return m_misses; }
    int Skills() const { return m_skills; }
    /// Most match-making cards seen connected in one opening, and the count-downs seen showing.
    int CardsSeen() const { return m_cardsSeen; }
    int CountDownsSeen() const { return m_countDownSeen; }

private:
    /// The input frame the player polls at `frame`, as the bot composes it.
    engine::InputFrame& FrameAt(int frame);
    void Flush(int frame);
    void Finger(int frame, engine::Vector2 position, engine::TouchPhase phase);
    void LiftStick(int frame);
    void WatchMatchMaking();

    std::mt19937 m_rng;
    float m_missChance;
    std::shared_ptr<engine::ScriptedInput> m_input;
    std::map<int, engine::InputFrame> m_frames;  ///< frames written ahead, by frame number
    int m_moveFrames = 0;         ///< frames left on the current heading
    bool m_stickDown = false;     ///< the joystick finger is on the screen
    engine::Vector2 m_pressAt;    ///< where the joystick finger went down
    engine::Vector2 m_stickAt;    ///< where it is now
    float m_pendingAngle = -1;    ///< heading of a finger that just went down, radians; -1 for none
    int m_tapUntil = 0;           ///< frame until which a button tap is in flight
    bool m_approachSeen = false;  ///< the guard was decided for the current approach
    float m_lastDistance = 1e9f;
    int m_guards = 0;
    int m_misses = 0;
    int m_skills = 0;
    int m_cardsSeen = 0;
    int m_countDownSeen = 0;
    bool m_countDownShowing = false;
};

} // namespace Arena
