#pragma once

#include "engine/routine/Task.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace GameFramework {

/// How the audio actions make and destroy sources, load and release clips and draw node ids.
class AudioResUtil {
public:
    AudioResUtil() = delete;

    /// A random integer from `low` to `high` - 1 that is not among `used`.
    static int RandomId(int low, int high, std::span<const int> used);
    /// A new child object `name` of `parent` with a source, which is answered; null without a parent.
    static engine::AudioSource* CreateAudioSource(engine::GameObject* parent, std::string_view name);
    /// Destroys the object of `source` when it exists.
    static void DestroyAudioSource(engine::AudioSource* source);
    /// The clip of `path` ("Audio/Once/Click.ogg"): asset "Click" of the bundle named by the
    /// lower-cased path (package mode: the asset at the lower-cased path). Null when it does not load.
    static engine::Task<engine::AudioClip*> LoadAudioClip(std::string path);
    /// Gives back what LoadAudioClip took for `path`.
    static void UnLoadAudioClip(const std::string& path);
    /// The asset name of `path`: after its last "/", cut at its first ".".
    static std::string AssetNameOf(std::string_view path);
};

} // namespace GameFramework
