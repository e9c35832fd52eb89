#pragma once

#include "game/data/purchase/YLMPropType.h"

namespace engine {
class Transform;
}

namespace Proj_ylm {

/// A skin slot of the pack screens: the slot's image takes the quality frame of the skin
/// (role `roleColor`, weapon `color`, ball `killColor`) from the skin-screen atlas, and the image
/// of its first child the skin's icon texture.
class PackSkinSlot {
public:
    /// Shows skin `id` of `kind` in `slot`; false (slot unchanged) for the goods kind or an id no
    /// table holds.
    static bool Show(engine::Transform* slot, YLMPropType kind, int id);
};

} // namespace Proj_ylm
