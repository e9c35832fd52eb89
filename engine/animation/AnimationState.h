#pragma once

#include "engine/assets/AnimationClip.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

/// One clip of a legacy animation with its playback position.
class AnimationState {
public:
    AnimationState(std::string stateName, AnimationClip* stateClip) : name(std::move(stateName)), clip(stateClip) {}

    std::string name;
    Ref<AnimationClip> clip;
    float time = 0.0f;   ///< seconds played
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;  ///< playing
    /// Seconds of the clip; 0 once the clip is gone.
    float Length() const { return clip ? clip->length : 0.0f; }
    float GetNormalizedTime() const { return Length() > 0.0f ? time / Length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * Length(); }
};

} // namespace engine
