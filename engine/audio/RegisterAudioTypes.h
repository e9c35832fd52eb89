#pragma once

namespace engine {

/// Registers the audio components (called by RegisterEngineTypes).
void RegisterAudioTypes();

} // namespace engine
