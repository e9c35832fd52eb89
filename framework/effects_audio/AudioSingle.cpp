#include "framework/effects_audio/AudioSingle.h"

#include "framework/effects_audio/AudioFadeAction.h"

namespace GameFramework {

namespace {
/// A fade kind already fading out for a stop: stopping it again would cut it without its end.
bool IsStopping(const AudioActionBase& action) {
    auto* fade = dynamic_cast<const AudioFadeAction*>(&action);
    return fade && fade->IsStopping();
}
} // namespace

AudioGuids AudioSingle::Play(const std::vector<int>* ids) {
    const int id = ids && !ids->empty() ? ids->front() : 0;
    auto action = NewAudio(getAudioType(id), id);
    if (!action) return std::nullopt;
    if (m_CurAction && !m_CurAction->IsDisposed()) {
        // A sound waiting already is replaced and never plays: let it go for good.
        if (m_NextAction) m_NextAction->Dispose();
        m_NextAction = action;
        if (!IsStopping(*m_CurAction)) m_CurAction->Stop();
        return std::nullopt;
    }
    m_CurAction = action;
    action->Play();
    return std::nullopt;
}

void AudioSingle::OnActionEnd(int guid) {
    if (m_CurAction && m_CurAction->GetAudioGuid() == guid) m_CurAction.reset();
    SendEnd(guid);
    if (!m_CurAction && m_NextAction) {
        m_CurAction = std::exchange(m_NextAction, nullptr);
        m_CurAction->Play();
    }
}

void AudioSingle::Stop(int /*voiceType*/) {
    if (m_NextAction) std::exchange(m_NextAction, nullptr)->Dispose();
    if (m_CurAction) m_CurAction->Stop();
    Destroy();
}

void AudioSingle::Pause(bool pause) {
    PauseStarted(m_CurAction, pause);
}

void AudioSingle::Destroy() {
    if (m_NextAction) std::exchange(m_NextAction, nullptr)->Dispose();
    // A current action still fading out ends with the node's object; the rest are let go here.
    if (m_CurAction && !IsStopping(*m_CurAction)) m_CurAction->Dispose();
    m_CurAction.reset();
    AudioCompositeBase::Destroy();
}

} // namespace GameFramework
