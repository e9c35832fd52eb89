#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup;

/// A mixer: output groups and exposed float parameters in decibels. A group whose volume is
/// bound to an exposed parameter is attenuated by it when the software mixer renders.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    /// Decibels at and below which a group is silent.
    static constexpr float SilenceDb = -80.0f;

    static std::shared_ptr<AudioMixer> Create(std::string name);
    const std::string& GetName() const { return m_name; }

    // Groups
    /// A new group; its volume follows the exposed parameter `volumeParameter` (none when empty).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
    /// The group of that name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Exposed parameters
    /// Makes `name` an exposed parameter with that value (dB).
    void ExposeParameter(std::string name, float valueDb = 0.0f);
    /// Sets an exposed parameter; false (and nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    /// Reads an exposed parameter into `value`; false for a name that is not exposed.
    bool GetFloat(std::string_view name, float& value) const;

    /// Linear gain of `decibels`: 10^(dB/20), 0 at SilenceDb and below.
    static float DecibelsToLinear(float decibels);

private:
    explicit AudioMixer(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    std::vector<std::shared_ptr<AudioMixerGroup>> m_groups;
    std::map<std::string, float, std::less<>> m_parameters;
};

/// An output group of a mixer. Sources name one as their output.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::weak_ptr<AudioMixer> mixer, std::string name, std::string volumeParameter)
        : m_mixer(std::move(mixer)), m_name(std::move(name)), m_volumeParameter(std::move(volumeParameter)) {}

    const std::string& GetName() const { return m_name; }
    /// The mixer the group belongs to; null once it is gone.
    std::shared_ptr<AudioMixer> GetAudioMixer() const { return m_mixer.lock(); }
    /// The linear gain the group applies now (1 without a bound parameter).
    float Gain() const;

private:
    std::weak_ptr<AudioMixer> m_mixer;
    std::string m_name;
    std::string m_volumeParameter;
};

} // namespace engine
