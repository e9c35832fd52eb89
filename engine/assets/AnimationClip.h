#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {

/// A call a clip makes when its playback passes `time`: the message `functionName` with
/// `parameter` is sent to the components of the playing object.
struct AnimationEvent {
    float time = 0.0f;  ///< seconds into the clip
    std::string functionName;
    std::string parameter;
};

/// An animation's identity, length and events.
class AnimationClip final : public Asset {
    ENGINE_TYPE("engine.AnimationClip")

public:
    static constexpr AssetKind StaticKind = AssetKind::AnimationClip;
    explicit AnimationClip(std::string name, float lengthSeconds = 0.0f) : Asset(std::move(name)), length(lengthSeconds) {}
    AssetKind Kind() const override { return StaticKind; }

    float length = 0.0f;  ///< seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  ///< in time order
};

} // namespace engine
