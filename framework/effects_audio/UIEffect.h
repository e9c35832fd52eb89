#pragma once

#include "framework/effects_audio/BaseEffect.h"

namespace GameFramework {

/// An effect in the UI: the base behaviour.
class UIEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;
};

} // namespace GameFramework
