#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Proj_ylm {

/// What a rolling number keeps while it runs: its text, the value shown and the callback.
struct NumberRollState {
    engine::Ref<engine::Text> text;
    std::function<void()> onComplete;
    float value = 0.0f;
};

} // namespace Proj_ylm
