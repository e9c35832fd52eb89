/*
 * Starts all given sounds together and tracks the started ones in a map shared under one lock.
 * PlayOneAudio builds an action whose start callback enters it in the map through OnStarted, and
 * whose end callback takes it out through OnActionEnd. Stop, StopByGUID, Pause and StartedGuids
 * therefore reach only actions that have started and not yet ended.
 */
#include "framework/effects_audio/AudioParallel.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

AudioGuids AudioParallel::Play(const std::vector<int>* ids) {
    if (!ids || ids->empty()) return std::nullopt;
    std::vector<int> guids;
    // The result keeps the order of the ids, with 0 in the place of a sound for which no action
    // could be made.
    for (int id : *ids) guids.push_back(PlayOneAudio(id));
    return guids;
}

AudioGuids AudioParallel::Play(engine::GameObject* target, const std::vector<int>* ids) {
    if (!target) return std::nullopt;
    s_AudioRoot = target;
    return Play(ids);
}

int AudioParallel::PlayOneAudio(int id) {
    // The start callback needs the action, but must exist before it. The holder is filled between
    // NewAudio and Play, and is weak so that the action does not own itself through its callback.
    auto holder = std::make_shared<std::weak_ptr<AudioActionBase>>();
    std::weak_ptr<AudioCompositeBase> weak = weak_from_this();
    auto start = [weak, holder](int guid) {
        auto node = std::static_pointer_cast<AudioParallel>(weak.lock());
        if (auto action = holder->lock(); node && action) node->OnStarted(guid, action);
    };
    auto action = NewAudio(getAudioType(id), id, start, Bind(&AudioCompositeBase::OnActionEnd));
    if (!action) return 0;
    *holder = action;
    action->Play();
    return action->GetAudioGuid();
}

void AudioParallel::OnStarted(int guid, const std::shared_ptr<AudioActionBase>& action) {
    {
        std::lock_guard lock(m_Lock);
        if (!m_Destroyed) m_ActionDict[guid] = action;
    }
    SendStart(guid);
}

void AudioParallel::OnActionEnd(int guid) {
    {
        std::lock_guard lock(m_Lock);
        m_ActionDict.erase(guid);
    }
    SendEnd(guid);
}

void AudioParallel::Stop(int voiceType) {
    std::lock_guard lock(m_Lock);
    std::vector<int> keys;
    // The keys are copied first because a stopped action can call OnActionEnd, which erases from
    // the map during the loop.
    for (const auto& [guid, action] : m_ActionDict) keys.push_back(guid);
    for (int guid : keys) {
        auto it = m_ActionDict.find(guid);
        if (it == m_ActionDict.end() || !it->second) continue;
        auto action = it->second;
        if (voiceType == 0 || static_cast<int>(action->S_VoiceType()) == voiceType) {
            action->Stop();
            m_ActionDict.erase(guid);
        }
    }
}

void AudioParallel::StopByGUID(int guid) {
    std::shared_ptr<AudioActionBase> action;
    {
        std::lock_guard lock(m_Lock);
        auto it = m_ActionDict.find(guid);
        if (it == m_ActionDict.end()) return;
        action = it->second;
    }
    if (action) action->Stop();
}

void AudioParallel::Pause(bool pause) {
    std::lock_guard lock(m_Lock);
    for (const auto& [guid, action] : m_ActionDict) PauseStarted(action, pause);
}

std::vector<int> AudioParallel::StartedGuids() const {
    std::lock_guard lock(m_Lock);
    std::vector<int> out;
    for (const auto& [guid, action] : m_ActionDict) out.push_back(guid);
    return out;
}

void AudioParallel::Destroy() {
    {
        std::lock_guard lock(m_Lock);
        m_ActionDict.clear();
        m_Destroyed = true;
    }
    // Only the node's own object: a caller's object the sounds played on is not the node's.
    AudioCompositeBase::Destroy();
}

} // namespace GameFramework
