/*
 * Plays sounds through up to three audio nodes, one per composite type. Play looks the type up in
 * a table that the first call fills, and its handlers share PlayOn, which makes the node when its
 * slot is still empty. The stop and pause calls touch only nodes that already exist. StopAll also
 * empties the slots, so the next play starts with new nodes.
 */
#include "framework/effects_audio/UIAudioManager.h"

#include "framework/effects_audio/AudioManager.h"
#include "framework/kernel/CLog.h"

namespace GameFramework {

namespace {
// Keeping the instance in a resettable pointer lets DestroyInstance drop it and a later Instance
// call build another. Pointers handed out before the drop are no longer valid after it.
std::unique_ptr<UIAudioManager>& Slot() {
    static std::unique_ptr<UIAudioManager> instance;
    return instance;
}
} // namespace

UIAudioManager* UIAudioManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<UIAudioManager>();
    return Slot().get();
}

void UIAudioManager::DestroyInstance() { Slot().reset(); }

AudioGuids UIAudioManager::Play(AudioCompositeType type, const std::vector<int>& ids) {
    if (!m_IsInit) {
        m_PlayHandlers.clear();
        m_PlayHandlers[AudioCompositeType::Parallel] = [this](const std::vector<int>& i) {
            return PlayOn(m_ParallelNode, AudioCompositeType::Parallel, i);
        };
        m_PlayHandlers[AudioCompositeType::Sequence] = [this](const std::vector<int>& i) {
            return PlayOn(m_SequenceNode, AudioCompositeType::Sequence, i);
        };
        m_PlayHandlers[AudioCompositeType::Single] = [this](const std::vector<int>& i) {
            return PlayOn(m_SingleNode, AudioCompositeType::Single, i);
        };
        m_IsInit = true;
    }
    auto it = m_PlayHandlers.find(type);
    // A type without a handler gives an empty result, the same answer as a node that could not be
    // made.
    return it == m_PlayHandlers.end() ? std::nullopt : it->second(ids);
}

// The slot is taken by reference, so a node created here stays in the member for later calls.
AudioGuids UIAudioManager::PlayOn(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type,
                                  const std::vector<int>& ids) {
    if (!node) node = AudioManager::Instance()->CreateNode(type, nullptr);
    if (!node) return std::nullopt;
    return node->Play(&ids);
}

void UIAudioManager::StopParallelNode(int voiceType) {
    CLog::AudioLog("StopParallelNode==StopParallelNode[" + std::to_string(voiceType) + "]");
    if (m_ParallelNode) m_ParallelNode->Stop(voiceType);
}

void UIAudioManager::StopParallelAudioByGUID(int guid) {
    if (m_ParallelNode) m_ParallelNode->StopByGUID(guid);
}

void UIAudioManager::StopSingleNode(bool stop) {
    // Passing false leaves the node as it is; it does not resume anything.
    if (m_SingleNode && stop) m_SingleNode->Stop(0);
}

void UIAudioManager::PauseParallerNode(bool pause) {
    if (m_ParallelNode) m_ParallelNode->Pause(pause);
}

void UIAudioManager::PauseAll(bool pause) {
    for (auto* node : {&m_ParallelNode, &m_SequenceNode, &m_SingleNode})
        if (*node) (*node)->Pause(pause);
}

void UIAudioManager::StopAll() {
    // The list holds the addresses of the slots, so the reset below empties the members and not
    // copies of them.
    for (auto* node : {&m_ParallelNode, &m_SequenceNode, &m_SingleNode}) {
        if (!*node) continue;
        (*node)->Stop(0);
        node->reset();
    }
}

} // namespace GameFramework
