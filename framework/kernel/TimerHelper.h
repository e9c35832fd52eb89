#pragma once

#include "engine/core/Behaviour.h"

namespace GameFramework {

/// A component without state or behaviour; scene contents may carry it.
class TimerHelper : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.TimerHelper")
};

} // namespace GameFramework
