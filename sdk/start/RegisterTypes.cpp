/*
 * Calls the six folder registrations in a fixed order, hub first and purchases last, and only then
 * installs the links from those folders to the managers.
 */
#include "sdk/start/RegisterTypes.h"

#include "sdk/ads/RegisterTypes.h"
#include "sdk/hub/RegisterTypes.h"
#include "sdk/iap/RegisterTypes.h"
#include "sdk/report/RegisterTypes.h"
#include "sdk/start/ManagerLinks.h"
#include "sdk/tools/RegisterTypes.h"
#include "sdk/user/RegisterTypes.h"

namespace Sdk {

void RegisterTypes() {
    RegisterHubTypes();
    RegisterReportTypes();
    RegisterToolsTypes();
    RegisterUserTypes();
    RegisterAdsTypes();
    RegisterIapTypes();
    LinkManagers();
}

} // namespace Sdk
