/*
 * Plays a row once as a coroutine and ends itself from OnUpdate. OnPlay loads the clip, starts the
 * native sound if the row has one and then a source, whose clock or playing state tells OnUpdate
 * when to call OnStop. OnStop announces the end and disposes the action, so an action serves one
 * playback.
 */
#include "framework/effects_audio/AudioOnceAction.h"

#include "engine/audio/AudioSource.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/kernel/SdkServices.h"

namespace GameFramework {

engine::Task<engine::AudioSource*> AudioOnceAction::OnPlay(std::shared_ptr<AudioData> row) {
    if (!row) {
        OnStop();
        co_return nullptr;
    }
    m_EndTime = static_cast<float>(row->EndTime);
    const float rowVolume = RowVolume(*row);
    const float settingVolume = GetSettingVolume();
    const std::string name = "once_" + std::to_string(s_AudioGuid);
    engine::AudioClip* clip = co_await AudioResUtil::LoadAudioClip(row->ResPath);
    // The action may have been stopped during the load; nothing may start sounding after that.
    if (IsDisposed()) co_return nullptr;
    const float volume = rowVolume * settingVolume;
    const std::string nativePath = AudioManager::Instance()->GetAndroidAudioID(row->id);
    if (!nativePath.empty()) m_NativeSoundId = SdkServices::Get().PlayEffect(nativePath, false, 1.0f, 0.0f, volume);
    if (!clip) co_return nullptr;
    engine::AudioSource* source = MakeSource(name, *row, clip, false, m_NativeSoundId != 0 ? 0.0f : volume);
    if (source) source->Play();
    co_return source;
}

void AudioOnceAction::OnUpdate() {
    engine::AudioSource* source = GetAudioSource();
    if (!source) return;
    // A positive end time cuts the clip: with 1.5 the first update at or past 1.5 stops it.
    // Otherwise it ends when the source falls silent, unless a pause is what silenced it.
    if (m_EndTime > 0.0f) {
        if (source->GetTime() >= m_EndTime) OnStop();
    } else if (!source->IsPlaying() && !m_IsPaused) {
        OnStop();
    }
}

void AudioOnceAction::OnStop() {
    if (IsDisposed()) return;
    if (engine::AudioSource* source = GetAudioSource()) {
        if (m_NativeSoundId != 0) SdkServices::Get().StopEffect(m_NativeSoundId);
        source->Stop();
    }
    m_NativeSoundId = 0;
    OnEndCall();
    Dispose();
}

void AudioOnceAction::RefreshAudioVolume(VoiceType voiceType, float volume) {
    if (m_NativeSoundId != 0) {
        if (voiceType == s_VoiceType) SdkServices::Get().SetEffectsVolume(s_Vol * volume);
        return;
    }
    AudioActionBase::RefreshAudioVolume(voiceType, volume);
}

} // namespace GameFramework
