/*
 * Gives the update-dialog request an empty body, so calling it has no effect.
 */
#include "sdk/AppUserManager.h"

namespace Sdk {

void AppUserManager::ShowUpdateDalogStatic() {}

} // namespace Sdk
