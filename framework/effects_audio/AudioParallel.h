#pragma once

#include "framework/effects_audio/AudioCompositeBase.h"

#include <map>
#include <mutex>

namespace GameFramework {

/// Plays every sound at once and keeps the started ones by guid, to pause or stop them singly or
/// by voice type.
class AudioParallel : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    AudioGuids Play(const std::vector<int>* ids) override;
    /// Plays under `target`, which stays the parent of this and every later sound of the node.
    AudioGuids Play(engine::GameObject* target, const std::vector<int>* ids) override;
    void Stop(int voiceType) override;
    void StopByGUID(int guid) override;
    void Pause(bool pause) override;
    void Destroy() override;
    /// Guids of the started actions.
    std::vector<int> StartedGuids() const;

    void OnActionEnd(int guid) override;

private:
    int PlayOneAudio(int id);
    void OnStarted(int guid, const std::shared_ptr<AudioActionBase>& action);

    mutable std::recursive_mutex m_Lock;  ///< re-entered by the end callbacks of the actions Stop stops
    std::map<int, std::shared_ptr<AudioActionBase>> m_ActionDict;
    bool m_Destroyed = false;
};

} // namespace GameFramework
