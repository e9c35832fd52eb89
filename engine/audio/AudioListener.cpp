/*
 * Keeps each listener in AudioSystem's list from construction to destruction, enabled or not.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::AudioListener() { AudioSystem::Register(this); }

AudioListener::~AudioListener() { AudioSystem::Unregister(this); }

} // namespace engine
