#pragma once

#include "engine/core/Behaviour.h"

namespace GameFramework {

/// Host of the classic resource module's load routines; its object stays across scene loads.
class ResourcesMono : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ResourcesMono")

public:
    /// Name of the host's scene object.
    static constexpr const char* ObjectName = "ResourcesMono";

protected:
    void Awake() override;
};

} // namespace GameFramework
