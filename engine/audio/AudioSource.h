#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class AudioMixerGroup;
class AudioSystem;
void RegisterEngineTypes();

/// How a spatial source fades with distance from the listener.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

/// Plays a clip into the software mixer. The mixer advances a playing source by the real length
/// of every frame while the source is active and enabled; a source that is not looping stops at
/// the clip's end (or its start, playing backwards).
class AudioSource : public Behaviour {
    ENGINE_TYPE("engine.AudioSource")

public:
    AudioSource();
    ~AudioSource() override;

    // Clip and playback
    AudioClip* GetClip() const { return m_clip.Get(); }
    /// Sets the clip; a playing source stops and its position returns to the start.
    void SetClip(AudioClip* clip);
    /// Starts playing from the current position (from the start when it is playing already).
    void Play();
    void Pause();
    void UnPause();
    /// Stops and returns to the start.
    void Stop();
    /// Playing and not paused, on an active and enabled component.
    bool IsPlaying() const;
    /// Neither playing nor paused: never started, stopped, or run to the clip's end.
    bool IsStopped() const { return !m_playing; }
    /// Play position in seconds.
    float GetTime() const;
    void SetTime(float seconds);

    // Settings
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    /// Plays when the component is enabled.
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float GetVolume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool GetMute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    float GetPitch() const { return m_pitch; }
    /// Playback speed, clamped to -3..3; negative plays backwards.
    void SetPitch(float pitch);
    int GetPriority() const { return m_priority; }
    /// 0 (highest) to 256, clamped.
    void SetPriority(int priority);
    float GetPanStereo() const { return m_panStereo; }
    /// Left -1 to right 1, for the flat part of the sound.
    void SetPanStereo(float pan);
    float GetSpatialBlend() const { return m_spatialBlend; }
    /// 0 flat (2D), 1 fully spatial (3D), clamped.
    void SetSpatialBlend(float blend);
    float GetDopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level);
    AudioRolloffMode GetRolloffMode() const { return m_rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloff = mode; }
    float GetMinDistance() const { return m_minDistance; }
    void SetMinDistance(float d);
    float GetMaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float d);
    /// The mixer group the source plays into; null for the master output.
    const std::shared_ptr<AudioMixerGroup>& GetOutputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_output = std::move(group); }

    // Mixer internals
    /// Frames of the clip (per channel); 0 without a clip.
    double ClipFrames() const;
    /// Play position in clip frames.
    double GetPositionFrames() const { return m_position; }
    void SetPositionFrames(double frames) { m_position = frames; }

protected:
    void OnEnable() override;

private:
    friend void RegisterAudioTypes();

    Ref<AudioClip> m_clip;
    bool m_playOnAwake = true;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_mute = false;
    float m_pitch = 1.0f;
    int m_priority = 128;
    float m_panStereo = 0.0f;
    float m_spatialBlend = 0.0f;
    float m_dopplerLevel = 1.0f;
    AudioRolloffMode m_rolloff = AudioRolloffMode::Logarithmic;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    std::shared_ptr<AudioMixerGroup> m_output;

    bool m_playing = false;
    bool m_paused = false;
    double m_position = 0.0;  ///< in clip frames
};

} // namespace engine
