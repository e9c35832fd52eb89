#pragma once
// Callbacks with a caller's value, shared by the pointer listeners and the binding shortcuts.

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "framework/kernel/Any.h"

#include <functional>

namespace GameFramework {

/// Takes the caller's `arg` and the pointer event data.
using PointerDataArgDelegate = std::function<void(Any arg, engine::PointerEventData& eventData)>;
/// Takes the caller's `arg` and the base event data.
using BaseDataArgDelegate = std::function<void(Any arg, engine::BaseEventData& eventData)>;
/// Takes the caller's `arg` and the axis (move) event data.
using AxisDataArgDelegate = std::function<void(Any arg, engine::AxisEventData& eventData)>;

} // namespace GameFramework
