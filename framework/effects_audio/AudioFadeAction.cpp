/*
 * Plays a clip with a volume ramp at each end, driven by one frame timer at a time. OnPlay starts
 * the source silent and fades it in; OnUpdate watches the position and calls OnStop one fade
 * length before the end; OnStop fades out, and OnFadeOutEnd then reports the end and disposes. The
 * running fade reads m_TargetVolume at every step, so OnStop and RefreshAudioVolume steer it by
 * changing that field.
 */
#include "framework/effects_audio/AudioFadeAction.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/effects_audio/AudioResUtil.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"

#include <algorithm>

namespace GameFramework {

AudioFadeAction::AudioFadeAction(engine::GameObject* parent, int audioId, Callback startCall, Callback endCall)
    : AudioActionBase(parent, audioId, std::move(startCall), std::move(endCall)) {
    m_FadeTime = 1000;
}

engine::Task<engine::AudioSource*> AudioFadeAction::OnPlay(std::shared_ptr<AudioData> row) {
    if (!row) {
        // With no source yet, OnStop reports the end and disposes at once.
        OnStop();
        co_return nullptr;
    }
    m_StartTime = static_cast<float>(row->StartTime);
    m_EndTime = static_cast<float>(row->EndTime);
    m_TargetVolume = RowVolume(*row) * GetSettingVolume();
    const std::string name = SourcePrefix() + std::to_string(s_AudioGuid);
    engine::AudioClip* clip = co_await AudioResUtil::LoadAudioClip(row->ResPath);
    // The action can be disposed while the clip loads, so this is checked again before a source is
    // made.
    if (IsDisposed() || !clip) co_return nullptr;
    engine::AudioSource* source = MakeSource(name, *row, clip, Loops(), 0.0f);
    if (!source) co_return nullptr;
    source->Play();
    m_ClipLength = clip->length;
    Fade(source, true, nullptr);
    m_IsFadingOut = false;
    co_return source;
}

void AudioFadeAction::Fade(engine::AudioSource* audio, bool isHigh, std::function<void()> onFadeEnd) {
    if (!audio) return;
    auto* time = GameFrameEntry::GetModule<TimeModule>();
    // A new fade replaces the running one; otherwise a stop during the fade-in would leave two
    // timers setting the same volume.
    if (m_FadeTimerId != 0) time->RemoveFrameTimer(m_FadeTimerId);
    const std::weak_ptr<AudioActionBase> weak = weak_from_this();
    const engine::Ref<engine::AudioSource> source(audio);
    auto self = [weak] { return std::static_pointer_cast<AudioFadeAction>(weak.lock()); };
    // The fade runs on the engine's unscaled frame time (virtual when headless), so a run is
    // the same sound whatever the wall clock does and however fast frames follow each other.
    const float seconds = static_cast<float>(m_FadeTime) / 1000.0f;
    // The handler is built before AddFrameTimer returns the id, so it reads the id through this
    // shared int. Comparing it keeps an old fade from clearing the id of a newer one.
    auto id = std::make_shared<int>(0);
    m_FadeTimerId = *id = time->AddFrameTimer(
        seconds, false,
        [self, source, isHigh, onFadeEnd, id] {
            // Copies first: what the end starts may clear the timer that holds this handler.
            const auto a = self();
            const engine::Ref<engine::AudioSource> audio = source;
            const bool in = isHigh;
            const std::function<void()> end = onFadeEnd;
            if (a && a->m_FadeTimerId == *id) a->m_FadeTimerId = 0;
            if (!a || !audio) return;
            if (in) {
                audio->SetVolume(a->m_TargetVolume);
                return;
            }
            audio->SetVolume(0.0f);
            if (end) end();
        },
        [self, source, isHigh, seconds](float elapsed) {
            auto a = self();
            if (!a || !source) return;
            // With a target of 0.8, a quarter of the way through gives 0.2 fading in and 0.6
            // fading out. A zero length counts as done.
            const float done = seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
            source->SetVolume(a->m_TargetVolume * (isHigh ? done : 1.0f - done));
        });
}

void AudioFadeAction::OnUpdate() {
    engine::AudioSource* source = GetAudioSource();
    if (!source || m_IsFadingOut) return;
    // The 1000 ms fade gives a lead of 1 s: an end time of 10 starts the fade-out at 9 s, and
    // without one a 12 s clip starts it at 11 s.
    const float lead = static_cast<float>(m_FadeTime) / 1000.0f;
    if (m_EndTime <= 0.0f) {
        if (source->IsPlaying() && source->GetTime() >= m_ClipLength - lead) OnStop();
    } else if (source->GetTime() >= m_EndTime - lead) {
        OnStop();
    }
}

void AudioFadeAction::OnStop() {
    if (IsDisposed()) return;
    // A second stop cuts the fade-out short and disposes immediately.
    if (m_IsStopping) {
        Dispose();
        return;
    }
    m_IsStopping = true;
    m_IsFadingOut = true;
    engine::AudioSource* source = GetAudioSource();
    if (!source) {
        // Nothing sounds yet: there is nothing to fade, the action is over.
        OnEndCall();
        Dispose();
        return;
    }
    // The source's volume already holds the setting: fading from it applies the setting once.
    m_TargetVolume = source->GetVolume();
    const std::weak_ptr<AudioActionBase> weak = weak_from_this();
    // OnFadeOutEnd still writes a member after Dispose, so the locked pointer must hold the action
    // until it returns.
    Fade(source, false, [weak] {
        if (auto a = weak.lock()) static_cast<AudioFadeAction*>(a.get())->OnFadeOutEnd();
    });
}

void AudioFadeAction::OnFadeOutEnd() {
    if (engine::AudioSource* source = GetAudioSource()) source->Stop();
    OnEndCall();
    Dispose();
    m_IsFadingOut = false;
}

void AudioFadeAction::OnDispose() {
    // The timer goes before the source, so no fade step is left to act on a destroyed one.
    if (m_FadeTimerId != 0) GameFrameEntry::GetModule<TimeModule>()->RemoveFrameTimer(m_FadeTimerId);
    DestroySource();
}

void AudioFadeAction::RefreshAudioVolume(VoiceType voiceType, float volume) {
    if (voiceType == s_VoiceType) m_TargetVolume = s_Vol * volume;
    AudioActionBase::RefreshAudioVolume(voiceType, volume);
}

} // namespace GameFramework
