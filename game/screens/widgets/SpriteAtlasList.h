#pragma once

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace GameFramework {

/// Keeps its sprite atlases referenced while its object exists.
class SpriteAtlasList : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.SpriteAtlasList")

public:
    std::vector<engine::Ref<engine::SpriteAtlas>> AtlasList;
};

} // namespace GameFramework
