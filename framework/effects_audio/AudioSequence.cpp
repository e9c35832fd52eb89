#include "framework/effects_audio/AudioSequence.h"

namespace GameFramework {

AudioGuids AudioSequence::Play(const std::vector<int>* ids) {
    if (!ids || m_Destroyed) return std::nullopt;
    for (int id : *ids) PlayOneAudio(id);
    return std::nullopt;
}

void AudioSequence::PlayOneAudio(int id) {
    int type = getAudioType(id);
    if (type == static_cast<int>(AudioActionType::Loop)) type = static_cast<int>(AudioActionType::Once);
    auto action = NewAudio(type, id);
    if (!action) return;
    // Queued before it plays: an action that cannot play ends at once and must find itself at the head.
    const bool first = m_ActionQueue.empty();
    m_ActionQueue.push_back(action);
    if (first) action->Play();
}

void AudioSequence::OnActionEnd(int guid) {
    const bool popped = !m_IsStopping && !m_ActionQueue.empty() && m_ActionQueue.front()->GetAudioGuid() == guid;
    if (popped) m_ActionQueue.pop_front();
    SendEnd(guid);
    if (popped && !m_ActionQueue.empty()) m_ActionQueue.front()->Play();
}

void AudioSequence::Stop(int /*voiceType*/) {
    if (!m_Destroyed) {
        m_IsStopping = true;
        while (!m_ActionQueue.empty()) {
            auto action = m_ActionQueue.front();
            m_ActionQueue.pop_front();
            // Started actions stop (their end is still announced); the others only leave.
            if (action->GetAudioSource()) action->Stop();
            else action->Dispose();
        }
    }
    Destroy();
}

void AudioSequence::Pause(bool pause) {
    for (const auto& action : m_ActionQueue) PauseStarted(action, pause);
}

void AudioSequence::Destroy() {
    for (const auto& action : m_ActionQueue) action->Dispose();
    m_ActionQueue.clear();
    m_IsStopping = false;
    m_Destroyed = true;
    AudioCompositeBase::Destroy();
}

} // namespace GameFramework
