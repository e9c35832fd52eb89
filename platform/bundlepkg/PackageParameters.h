#pragma once

#include "platform/bundlepkg/PlayMode.h"

namespace platform::bundlepkg {

/// Base of the parameters of a package's initialisation; one subclass per play mode.
class PackageParameters {
public:
    virtual ~PackageParameters() = default;
    /// The play mode these parameters start.
    virtual PlayMode Mode() const = 0;
};

} // namespace platform::bundlepkg
