#pragma once

#include "framework/effects_audio/AudioFadeAction.h"

namespace GameFramework {

/// Loops a row, fading out over the last second of every pass and in over the first second of
/// the next. With an end time the pass ends there and the next one starts at the start time.
class AudioLoopFadeAction : public AudioFadeAction {
public:
    using AudioFadeAction::AudioFadeAction;

protected:
    void OnUpdate() override;
    const char* SourcePrefix() const override { return "loopFade_"; }
    bool Loops() const override { return true; }

private:
    void StartLoopFadeOut();
    void OnLoopFadeOutEnd();
};

} // namespace GameFramework
