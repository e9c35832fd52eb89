/*
 * Answers null to each request for the ads manager, so callers must test the pointer.
 */
#include "sdk/AdsManager.h"


namespace Sdk {

AdsManager* AdsManager::Instance() { return nullptr; }

} // namespace Sdk
