/*
 * Holds the single IapManager, built on first use and then reused.
 */
#include "sdk/IapManager.h"


namespace Sdk {

IapManager* IapManager::Instance() {
    static IapManager instance;
    return &instance;
}

} // namespace Sdk
