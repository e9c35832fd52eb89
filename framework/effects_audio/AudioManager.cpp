#include "framework/effects_audio/AudioManager.h"

namespace GameFramework {

AudioManager* AudioManager::Instance() {
    static AudioManager instance;
    return &instance;
}

void AudioManager::InitAudioManager() {
    if (m_initialised) return;
    m_initialised = true;
}

void AudioManager::Destroy() { m_initialised = false; }

} // namespace GameFramework
