/*
 * Gathers the type registrations of four folders into one call: support first, then core, data and
 * screens.
 */
#include "game/core/GameTypes.h"

#include "game/core/RegisterTypes.h"
#include "game/data/RegisterTypes.h"
#include "game/screens/RegisterTypes.h"
#include "game/support/RegisterTypes.h"

namespace Proj_ylm {

void RegisterGameTypes() {
    RegisterSupportTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterScreensTypes();
}

} // namespace Proj_ylm
