/*
 * Holds the playback state that the mixer reads and advances: two flags and a position in clip
 * frames. Play, Pause and Stop only change this state; sound comes when AudioSystem, where each
 * source is registered for its whole life, next mixes.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() { AudioSystem::Unregister(this); }

void AudioSource::SetClip(AudioClip* clip) {
    if (m_clip.Get() == clip) return;
    m_clip = clip;
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
}

void AudioSource::Play() {
    // A paused source resumes where it stood; one already playing starts over.
    if (m_playing && !m_paused) m_position = 0.0;
    if (m_pitch < 0.0f && m_position <= 0.0) m_position = ClipFrames();
    m_playing = true;
    m_paused = false;
}

void AudioSource::Pause() {
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
}

// Disabling the component makes this false but leaves m_playing set, so playback goes on from the
// same position once it is enabled again.
bool AudioSource::IsPlaying() const { return m_playing && !m_paused && GetClip() && IsActiveAndEnabled(); }

float AudioSource::GetTime() const {
    const AudioClip* clip = GetClip();
    return clip ? static_cast<float>(m_position / clip->frequency) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* clip = GetClip();
    if (!clip) return;
    m_position = std::clamp(static_cast<double>(seconds) * clip->frequency, 0.0, ClipFrames());
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { m_pitch = std::clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetPriority(int priority) { m_priority = std::clamp(priority, 0, 256); }
void AudioSource::SetPanStereo(float pan) { m_panStereo = std::clamp(pan, -1.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float blend) { m_spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetDopplerLevel(float level) { m_dopplerLevel = std::clamp(level, 0.0f, 5.0f); }
void AudioSource::SetMinDistance(float d) { m_minDistance = std::max(0.0f, d); }
void AudioSource::SetMaxDistance(float d) { m_maxDistance = std::max(0.0f, d); }

void AudioSource::OnEnable() {
    // Without the m_playing test, enabling again would rewind a playing source or resume a paused
    // one.
    if (m_playOnAwake && GetClip() && !m_playing) Play();
}

double AudioSource::ClipFrames() const {
    const AudioClip* clip = GetClip();
    if (!clip) return 0.0;
    // Samples are interleaved: 96000 values in two channels make 48000 frames. A clip without
    // sample data is measured by its length, so its position can still advance.
    if (!clip->samples.empty()) return static_cast<double>(clip->samples.size() / static_cast<std::size_t>(clip->channels));
    return static_cast<double>(clip->length) * clip->frequency;
}

} // namespace engine
