#pragma once

#include "framework/effects_audio/AudioActionBase.h"

namespace GameFramework {

/// Plays a row once. A file of the native sound pool sounds there; the action then keeps a silent
/// source only to learn when the sound is over.
class AudioOnceAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;
    void RefreshAudioVolume(VoiceType voiceType, float volume) override;
    int NativeSoundId() const { return m_NativeSoundId; }

protected:
    engine::Task<engine::AudioSource*> OnPlay(std::shared_ptr<AudioData> row) override;
    void OnUpdate() override;
    void OnPause(bool pause) override { m_IsPaused = pause; }
    void OnStop() override;
    void OnDispose() override { DestroySource(); }

private:
    float m_EndTime = 0.0f;
    bool m_IsPaused = false;
    int m_NativeSoundId = 0;
};

} // namespace GameFramework
