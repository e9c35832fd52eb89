/*
 * Holds the one installed HubManagers object, created on first use with the do-nothing defaults,
 * so Get has an object to return before Install.
 */
#include "sdk/hub/HubManagers.h"

namespace Sdk {

namespace {
std::shared_ptr<HubManagers>& Installed() {
    static std::shared_ptr<HubManagers> managers = std::make_shared<HubManagers>();
    return managers;
}
} // namespace

HubManagers& HubManagers::Get() { return *Installed(); }

void HubManagers::Install(std::shared_ptr<HubManagers> managers) {
    Installed() = managers ? std::move(managers) : std::make_shared<HubManagers>();
}

} // namespace Sdk
