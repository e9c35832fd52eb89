/*
 * Replaces the base's single ending with a cycle of fade-out, optional jump back and fade-in,
 * while a real stop still takes the base's path because its fade replaces the cycle's timer.
 */
#include "framework/effects_audio/AudioLoopFadeAction.h"

#include "engine/audio/AudioSource.h"

namespace GameFramework {

void AudioLoopFadeAction::OnUpdate() {
    engine::AudioSource* source = GetAudioSource();
    if (!source || m_IsFadingOut || !source->IsPlaying()) return;
    const float passEnd = m_EndTime > 0.0f ? m_EndTime : m_ClipLength;
    if (source->GetTime() >= passEnd - static_cast<float>(m_FadeTime) / 1000.0f) StartLoopFadeOut();
}

void AudioLoopFadeAction::StartLoopFadeOut() {
    m_IsFadingOut = true;
    const std::weak_ptr<AudioActionBase> weak = weak_from_this();
    Fade(GetAudioSource(), false, [weak] {
        if (auto a = weak.lock()) static_cast<AudioLoopFadeAction*>(a.get())->OnLoopFadeOutEnd();
    });
}

void AudioLoopFadeAction::OnLoopFadeOutEnd() {
    m_IsFadingOut = false;
    engine::AudioSource* source = GetAudioSource();
    // Without an end time the looping source wraps by itself; with start 2 and end 10, it fades
    // from 9 s and then jumps back to 2.
    if (source && m_EndTime > 0.0f) source->SetTime(m_StartTime);
    Fade(source, true, nullptr);
}

} // namespace GameFramework
