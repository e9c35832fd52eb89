#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {

/// A sound: its length and format, with the samples when they were stored.
class AudioClip final : public Asset {
    ENGINE_TYPE("engine.AudioClip")

public:
    static constexpr AssetKind StaticKind = AssetKind::AudioClip;
    explicit AudioClip(std::string name) : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    float length = 0.0f;  ///< seconds
    int channels = 1;
    int frequency = 44100;  ///< samples per second and channel
    std::vector<float> samples;  ///< interleaved, -1..1; empty when not stored
};

} // namespace engine
