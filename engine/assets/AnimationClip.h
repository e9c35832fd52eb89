#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

/// An animation's identity and length.
class AnimationClip final : public Asset {
    ENGINE_TYPE("engine.AnimationClip")

public:
    static constexpr AssetKind StaticKind = AssetKind::AnimationClip;
    explicit AnimationClip(std::string name, float lengthSeconds = 0.0f) : Asset(std::move(name)), length(lengthSeconds) {}
    AssetKind Kind() const override { return StaticKind; }

    float length = 0.0f;  ///< seconds
    bool loop = false;
};

} // namespace engine
