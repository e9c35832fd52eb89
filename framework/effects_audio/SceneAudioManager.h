#pragma once

#include "framework/effects_audio/AudioCompositeType.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

class AudioCompositeBase;

/// Plays spatial sounds on a scene object the caller names, through one parallel node.
class SceneAudioManager {
public:
    static SceneAudioManager* Instance();

    /// Plays `ids` on `target` through the node of `type` (only Parallel plays).
    void Play(AudioCompositeType type, engine::GameObject* target, const std::vector<int>& ids);
    void PauseParallerNode(bool pause);
    void PauseAll(bool pause);
    /// Stops every sound of the node and lets the node go; the next play makes a new one.
    void StopAll();
    /// Takes the node out of the audio module's map (stopping it); the manager keeps it.
    void Destroy();
    const std::shared_ptr<AudioCompositeBase>& ParallelNode() const { return m_ParallelNode; }

private:
    SceneAudioManager() = default;
    void PlayParallel(engine::GameObject* target, const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> m_ParallelNode;
    bool m_IsInit = false;
    std::map<AudioCompositeType, std::function<void(engine::GameObject*, const std::vector<int>&)>> m_PlayHandlers;
};

} // namespace GameFramework
