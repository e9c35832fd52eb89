#pragma once

#include "engine/core/Behaviour.h"

namespace GameFramework {

/// An entry of a `ScrollView`; the view sets its index each time it reuses it.
class ScrollItem : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ScrollItem")

public:
    /// The list index the entry shows; -1 while unused.
    int index = -1;
};

} // namespace GameFramework
