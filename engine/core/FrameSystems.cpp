/*
 * Holds the one shared table of system entries, built on first use.
 */
#include "engine/core/FrameSystems.h"

namespace engine {

FrameSystems& FrameSystems::Installed() {
    static FrameSystems systems;
    return systems;
}

} // namespace engine
