/*
 * Holds the single shared services object, which starts as the do-nothing base class and is never
 * null, so Get can dereference it unchecked.
 */
#include "framework/kernel/SdkServices.h"

namespace GameFramework {

namespace {
std::shared_ptr<SdkServices>& Installed() {
    static std::shared_ptr<SdkServices> services = std::make_shared<SdkServices>();
    return services;
}
} // namespace

SdkServices& SdkServices::Get() { return *Installed(); }

void SdkServices::Install(std::shared_ptr<SdkServices> services) {
    Installed() = services ? std::move(services) : std::make_shared<SdkServices>();
}

} // namespace GameFramework
