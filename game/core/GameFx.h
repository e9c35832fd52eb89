#pragma once

#include "engine/math/Vector3.h"

#include <set>
#include <string>
#include <vector>

namespace Proj_ylm {

/// Effects and sounds of the match by table id: effects through the effects module
/// ("EffectConfig" ids), sounds through the game's audio manager ("AudioConfig" ids, the clip
/// loaded through the back end in use). Where those modules are not running (tools, headless
/// tests of the match alone) each call is only logged ("特效 3001", "音效 108") and a logged effect
/// gets a UID of its own below -1. Every id asked for is kept in a short journal.
class GameFx {
public:
    /// Answered when no effect was shown.
    static constexpr int NoEffect = -1;

    /// Shows effect `id` at the world `position`; answers its UID, or NoEffect.
    static int ShowEffect(int id, const engine::Vector3& position);
    static void CloseEffect(int uid);
    /// Plays sound `id`: music rows replace the background music, the others play once.
    static void PlaySound(int id);

    /// Ids asked for since the last Clear, for the debug tools and tests.
    static inline std::vector<int> effects;
    static inline std::vector<int> sounds;
    static void Clear() {
        effects.clear();
        sounds.clear();
    }

private:
    /// UIDs of effects that were only logged; below NoEffect, so they never meet a module's UID.
    static inline std::set<int> s_loggedUids;
    static inline int s_nextLoggedUid = -2;
};

} // namespace Proj_ylm
