#pragma once

#include "engine/assets/AnimationClip.h"

#include <string>
#include <vector>

namespace engine {

/// The clips an animator plays.
class AnimatorController final : public Asset {
    ENGINE_TYPE("engine.AnimatorController")

public:
    static constexpr AssetKind StaticKind = AssetKind::AnimatorController;
    explicit AnimatorController(std::string name) : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// Clips in order; entries read empty once their clip is destroyed.
    std::vector<Ref<AnimationClip>> animationClips;
};

} // namespace engine
