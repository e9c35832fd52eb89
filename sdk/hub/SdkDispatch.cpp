/*
 * Asks the hub which target a call gets; without native mode, a hub or an ISDK, NativeSdk gives
 * null.
 */
#include "sdk/hub/SdkDispatch.h"

#include "sdk/hub/ROZOVAZadezev.h"

namespace Sdk {

bool SdkDispatch::IsIgnoreSDK() { return ROZOVAZadezev::IsIgnoreSDK(); }

ISDK* SdkDispatch::NativeSdk() {
    if (!ROZOVAZadezev::IsXYXNativeMode()) return nullptr;
    ROZOVAZadezev* hub = ROZOVAZadezev::Existing();
    return hub ? hub->otherPlatformSdk() : nullptr;
}

} // namespace Sdk
