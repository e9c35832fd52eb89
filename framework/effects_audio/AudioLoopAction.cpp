/*
 * Starts a looping source once the clip has loaded and lets it run until OnStop, which silences
 * it, reports the end and disposes, in that order.
 */
#include "framework/effects_audio/AudioLoopAction.h"

#include "engine/audio/AudioSource.h"
#include "framework/effects_audio/AudioResUtil.h"

namespace GameFramework {

engine::Task<engine::AudioSource*> AudioLoopAction::OnPlay(std::shared_ptr<AudioData> row) {
    if (!row) {
        OnStop();
        co_return nullptr;
    }
    const float volume = RowVolume(*row) * GetSettingVolume();
    const std::string name = "loop_" + std::to_string(s_AudioGuid);
    engine::AudioClip* clip = co_await AudioResUtil::LoadAudioClip(row->ResPath);
    // A stop during loading has already disposed the action, so returning null here keeps a late
    // clip from starting to sound.
    if (IsDisposed() || !clip) co_return nullptr;
    engine::AudioSource* source = MakeSource(name, *row, clip, true, volume);
    if (source) source->Play();
    co_return source;
}

void AudioLoopAction::OnStop() {
    if (IsDisposed()) return;
    if (engine::AudioSource* source = GetAudioSource()) source->Stop();
    OnEndCall();
    Dispose();
}

} // namespace GameFramework
