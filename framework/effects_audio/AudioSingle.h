#pragma once

#include "framework/effects_audio/AudioCompositeBase.h"

namespace GameFramework {

/// Plays one action at a time: a newly asked sound waits until the current one has ended.
class AudioSingle : public AudioCompositeBase {
public:
    using AudioCompositeBase::AudioCompositeBase;

    AudioGuids Play(const std::vector<int>* ids) override;
    void Stop(int voiceType) override;
    void Pause(bool pause) override;
    void Destroy() override;

    const std::shared_ptr<AudioActionBase>& CurrentAction() const { return m_CurAction; }
    const std::shared_ptr<AudioActionBase>& NextAction() const { return m_NextAction; }

    void OnActionEnd(int guid) override;

private:
    std::shared_ptr<AudioActionBase> m_CurAction;
    std::shared_ptr<AudioActionBase> m_NextAction;
};

} // namespace GameFramework
