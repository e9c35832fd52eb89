/*
 * Keeps groups and named decibel parameters. A group looks its parameter up by name at each Gain
 * call, so a SetFloat shows in the next one. The mixer owns its groups, which point back weakly.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, so make_shared cannot reach it; AddGroup's weak_from_this needs
    // the shared owner made here.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>(weak_from_this(), std::move(name), std::move(volumeParameter));
    m_groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : m_groups)
        if (g->GetName() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, float valueDb) { m_parameters[std::move(name)] = valueDb; }

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end() || !std::isfinite(value)) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    value = it->second;
    return true;
}

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= SilenceDb) return 0.0f;
    // -20 dB gives 0.1, and +6 dB about 2.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::Gain() const {
    auto mixer = m_mixer.lock();
    float db = 0.0f;
    // A mixer that is gone, an empty parameter name or one not exposed means full gain, not
    // silence.
    if (!mixer || m_volumeParameter.empty() || !mixer->GetFloat(m_volumeParameter, db)) return 1.0f;
    return AudioMixer::DecibelsToLinear(db);
}

} // namespace engine
