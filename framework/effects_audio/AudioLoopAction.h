#pragma once

#include "framework/effects_audio/AudioActionBase.h"

namespace GameFramework {

/// Plays a row looping until it is stopped.
class AudioLoopAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

protected:
    engine::Task<engine::AudioSource*> OnPlay(std::shared_ptr<AudioData> row) override;
    void OnStop() override;
    void OnDispose() override { DestroySource(); }
};

} // namespace GameFramework
