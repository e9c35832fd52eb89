#include "sdk/tools/PermissionMgr.h"


namespace Sdk {

void PermissionMgr::Shutdown() {}
void PermissionMgr::TryRequestPermission(int /*enterHomeCount*/, float /*gameSeconds*/) {}

} // namespace Sdk
