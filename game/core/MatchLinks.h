#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Proj_ylm {

/// The weapon row fields the role presentation reads.
struct WeaponRow {
    int id = 0;
    std::string mod;     ///< text every model name of the weapon contains
    std::string Shield;  ///< shield clip names, comma-separated
    std::string attack;  ///< attack clip names, comma-separated, parallel to Shield
    int hand = 0;        ///< 2 scales both hands in the attack, 1 the right hand only
};

/// Calls of the role presentation (template, animator, weapons, cameras, HUD) into the match
/// controller, the game data and the sound layer. An installed answer takes the call (tests
/// install theirs); without one the call goes to the match controller, the configuration, the
/// saved data and the game's sounds. Without saved data the camera speeds read 0, and without
/// the settings row the clip texts read empty.
struct MatchLinks {
    // Match controller
    /// Marks a preload gate done (0 LoadAnimator, 1 LoadTemplate): RazudGameCtrl::EnterGame.
    static inline std::function<void(int gate)> EnterGame;
    /// The match state as its integer value (3 WaitStart, 4 Start, 7 Lose, 8 Win).
    static inline std::function<int()> GameState;
    /// Changes the match state: RazudGameCtrl::ChangeGameState.
    static inline std::function<void(int state)> ChangeGameState;
    /// The ball of the map; null while none.
    static inline std::function<engine::Transform*()> Ball;
    /// True for the hero role's object.
    static inline std::function<bool(const engine::GameObject*)> IsHero;

    // Game data
    /// Settings texts: groups of jump clips ("a,b;c,d") and dance clips ("a;b").
    static inline std::function<std::string()> JumpGroupText;
    static inline std::function<std::string()> RoleDancesText;
    /// The weapon row of an id; none when missing.
    static inline std::function<std::optional<WeaponRow>(int id)> Weapon;
    /// Number of weapon rows.
    static inline std::function<int()> WeaponRowCount;
    /// Saved camera speeds (slots HorCameraSpeed and VerCameraSpeed; 0 without saved data).
    static inline std::function<int()> GetHorCameraSpeed;
    static inline std::function<void(int)> SetHorCameraSpeed;
    static inline std::function<int()> GetVerCameraSpeed;
    static inline std::function<void(int)> SetVerCameraSpeed;

    // Device and sound
    /// Plays a game sound by its table id.
    static inline std::function<void(int soundId)> PlaySound;
    /// Vibrates the phone (milliseconds, strength): MVRADHelper::IPhoneShake.
    static inline std::function<void(int time, int level)> PhoneShake;

    // The calls
    static void CallEnterGame(int gate);
    static int CallGameState();
    static void CallChangeGameState(int state);
    static engine::Transform* CallBall();
    static bool CallIsHero(const engine::GameObject* role);
    static std::string CallJumpGroupText();
    static std::string CallRoleDancesText();
    static std::optional<WeaponRow> CallWeapon(int id);
    static int CallWeaponRowCount();
    static int CallGetHorCameraSpeed();
    static void CallSetHorCameraSpeed(int value);
    static int CallGetVerCameraSpeed();
    static void CallSetVerCameraSpeed(int value);
    static void CallPlaySound(int soundId);
    static void CallPhoneShake(int time, int level);
    /// Drops every installed answer (tests).
    static void Reset();
};

/// Integer values of the match states the presentation tests.
struct MatchStates {
    static constexpr int None = 0;
    static constexpr int WaitStart = 3;
    static constexpr int Start = 4;
    static constexpr int Lose = 7;
    static constexpr int Win = 8;
};

/// Preload gates of the match controller.
struct PreloadGates {
    static constexpr int LoadAnimator = 0;
    static constexpr int LoadTemplate = 1;
};

} // namespace Proj_ylm
