#pragma once

#include "framework/effects_audio/AudioActionBase.h"

#include <functional>

namespace GameFramework {

/// Plays a row once, fading in over its first second and out over its last (or on stop). Fades
/// are wall-clock countdowns of the time module.
class AudioFadeAction : public AudioActionBase {
public:
    AudioFadeAction(engine::GameObject* parent, int audioId, Callback startCall, Callback endCall);
    void RefreshAudioVolume(VoiceType voiceType, float volume) override;
    bool IsFadingOut() const { return m_IsFadingOut; }
    /// A stop is under way: its fade-out runs and the end follows.
    bool IsStopping() const { return m_IsStopping; }

protected:
    engine::Task<engine::AudioSource*> OnPlay(std::shared_ptr<AudioData> row) override;
    void OnUpdate() override;
    void OnStop() override;
    void OnDispose() override;

    /// Starts a fade of `audio` in (`isHigh`) or out; `onFadeEnd` runs when a fade-out ends.
    void Fade(engine::AudioSource* audio, bool isHigh, std::function<void()> onFadeEnd);
    void OnFadeOutEnd();
    /// Name prefix and looping of the source.
    virtual const char* SourcePrefix() const { return "fade_"; }
    virtual bool Loops() const { return false; }

    float m_TargetVolume = 0.0f;
    int m_FadeTime = 1000;
    float m_ClipLength = 0.0f;
    bool m_IsFadingOut = false;
    float m_EndTime = 0.0f;
    int m_FadeTimerId = 0;
    float m_StartTime = 0.0f;
    /// A stop's fade-out runs (a pass's own fade-out of a looping kind is not a stop).
    bool m_IsStopping = false;
};

} // namespace GameFramework
