#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Effects and sounds by table id. Until the effect and audio managers answer, each call is
/// logged ("特效 3001", "音效 108") and kept in a short journal.
class GameFx {
public:
    /// Shows effect `id` at `position`; answers an effect UID (> 0).
    static int ShowEffect(int id, const engine::Vector3& position);
    static void CloseEffect(int uid);
    static void PlaySound(int id);

    /// Ids played since the last Clear, for the debug tools and tests.
    static inline std::vector<int> effects;
    static inline std::vector<int> sounds;
    static void Clear() {
        effects.clear();
        sounds.clear();
    }

private:
    static inline int s_nextUid = 1;
};

} // namespace Proj_ylm
