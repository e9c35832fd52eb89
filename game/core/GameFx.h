#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <set>
#include <string>
#include <vector>

namespace Proj_ylm {

/// Effects and sounds of the match by table id: effects through the effects module
/// ("EffectConfig" ids), sounds through the game's sound ids ("AudioConfig" ids, AudioDefine).
/// Where the effects module is not running or no sound table was read (tools, headless tests of
/// the match alone) each call is only logged ("特效 3001", "音效 108") and a logged effect
/// gets a UID of its own below -1. Every id asked for is kept in a short journal.
class GameFx {
public:
    /// Answered when no effect was shown.
    static constexpr int NoEffect = -1;

    /// Shows effect `id` at the world `position`; answers its UID, or NoEffect.
    static int ShowEffect(int id, const engine::Vector3& position);
    /// Shows effect `id` at the world `position` turned by the Euler angles `rotation`.
    static int ShowEffect(int id, const engine::Vector3& position, const engine::Vector3& rotation);
    /// Shows effect `id` attached to `owner` (zero local position and rotation), so it follows it.
    static int ShowEffect(int id, engine::Transform* owner);
    /// Shows effect `id` attached to `owner` at zero local position, turned by the local Euler
    /// angles `localRotation`.
    static int ShowEffect(int id, engine::Transform* owner, const engine::Vector3& localRotation);
    static void CloseEffect(int uid);
    /// The sound id of the background music.
    static constexpr int MusicId = 101;

    /// Plays sound `id` once, as the player's sounds play (silent at a low sound setting).
    static void PlaySound(int id);
    /// Starts the background music (sound MusicId) through the framework's UI audio manager.
    static void PlayMusic();

    /// Ids asked for since the last Clear, for the debug tools and tests.
    static inline std::vector<int> effects;
    static inline std::vector<int> sounds;
    /// UIDs of the effects attached to an owner, in the same journal.
    static inline std::vector<int> attached;
    static void Clear() {
        effects.clear();
        sounds.clear();
        attached.clear();
    }

private:
    static bool HasSoundTable();
    /// UIDs of effects that were only logged; below NoEffect, so they never meet a module's UID.
    static inline std::set<int> s_loggedUids;
    static inline int s_nextLoggedUid = -2;
    static int LoggedEffect(int id, const std::string& where);
};

} // namespace Proj_ylm
