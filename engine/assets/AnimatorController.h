#pragma once

#include "engine/assets/AnimatorDefinition.h"
#include "engine/assets/AnimationClip.h"

#include <string>
#include <vector>

namespace engine {

/// The clips an animator plays, and the layers of states and the parameters that choose them.
class AnimatorController final : public Asset {
    ENGINE_TYPE("engine.AnimatorController")

public:
    static constexpr AssetKind StaticKind = AssetKind::AnimatorController;
    explicit AnimatorController(std::string name) : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// Clips in order; entries read empty once their clip is destroyed.
    std::vector<Ref<AnimationClip>> animationClips;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

} // namespace engine
