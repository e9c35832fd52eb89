/*
 * Routes each play request through a handler table to one parallel audio node. The first Play
 * fills the table and also switches the audio listener to 3D mode. The node is made when a sound
 * first needs it, and the pause and stop calls do nothing while there is none.
 */
#include "framework/effects_audio/SceneAudioManager.h"

#include "framework/effects_audio/AudioCompositeBase.h"
#include "framework/effects_audio/AudioManager.h"

namespace GameFramework {

SceneAudioManager* SceneAudioManager::Instance() {
    static SceneAudioManager instance;
    return &instance;
}

void SceneAudioManager::Play(AudioCompositeType type, engine::GameObject* target, const std::vector<int>& ids) {
    if (!m_IsInit) {
        m_PlayHandlers.clear();
        m_PlayHandlers[AudioCompositeType::Parallel] = [this](engine::GameObject* t, const std::vector<int>& i) { PlayParallel(t, i); };
        AudioManager::Instance()->MoveAudioListen(AudioMode::A3D);
        m_IsInit = true;
    }
    auto it = m_PlayHandlers.find(type);
    if (it != m_PlayHandlers.end()) it->second(target, ids);
}

void SceneAudioManager::PlayParallel(engine::GameObject* target, const std::vector<int>& ids) {
    // Tested on each call, so a play after StopAll gets a new node and a failed creation is tried
    // again.
    if (!m_ParallelNode) m_ParallelNode = AudioManager::Instance()->CreateNode(AudioCompositeType::Parallel, nullptr);
    if (!m_ParallelNode) return;
    (void)m_ParallelNode->Play(target, &ids);
}

void SceneAudioManager::PauseParallerNode(bool pause) {
    if (m_ParallelNode) m_ParallelNode->Pause(pause);
}

void SceneAudioManager::PauseAll(bool pause) { PauseParallerNode(pause); }

void SceneAudioManager::StopAll() {
    if (!m_ParallelNode) return;
    // Stop has to come before the reset, which gives up the pointer the node is reached through.
    m_ParallelNode->Stop(0);
    m_ParallelNode.reset();
}

void SceneAudioManager::Destroy() {
    if (m_ParallelNode) AudioManager::Instance()->DestroyNode(m_ParallelNode->GetNodeId());
}

} // namespace GameFramework
