/*
 * Describes the audio components to the type registry, through which GameObject creates components
 * by name and copies their fields.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Instance();
    // Audio
    r.Register<AudioSource>()
        .Base<Behaviour>()
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("spatialBlend", &AudioSource::m_spatialBlend);
    // No fields of its own: a copied listener takes over only what its base types register.
    r.Register<AudioListener>().Base<Behaviour>();
}

} // namespace engine
