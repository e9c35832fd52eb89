#pragma once

#include "framework/effects_audio/AudioCompositeBase.h"
#include "framework/effects_audio/AudioCompositeType.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace GameFramework {

/// Plays interface and background sounds through a parallel, a sequence and a single node made
/// on first use, and answers the guids of what the parallel node started.
class UIAudioManager {
public:
    /// The instance; a new one after Destroy.
    static UIAudioManager* Instance();
    /// Drops the instance (its nodes are left to the audio module).
    static void DestroyInstance();

    AudioGuids Play(AudioCompositeType type, const std::vector<int>& ids);
    void StopParallelNode(int voiceType);
    void StopParallelAudioByGUID(int guid);
    void StopSingleNode(bool stop);
    void PauseParallerNode(bool pause);
    void PauseAll(bool pause);
    void StopAll();
    void Destroy() { DestroyInstance(); }

    const std::shared_ptr<AudioCompositeBase>& ParallelNode() const { return m_ParallelNode; }
    const std::shared_ptr<AudioCompositeBase>& SequenceNode() const { return m_SequenceNode; }
    const std::shared_ptr<AudioCompositeBase>& SingleNode() const { return m_SingleNode; }

private:
    AudioGuids PlayOn(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type, const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> m_ParallelNode;
    std::shared_ptr<AudioCompositeBase> m_SequenceNode;
    std::shared_ptr<AudioCompositeBase> m_SingleNode;
    bool m_IsInit = false;
    std::map<AudioCompositeType, std::function<AudioGuids(const std::vector<int>&)>> m_PlayHandlers;
};

} // namespace GameFramework
