#include "framework/resources/DefaultDeliveryQueryServices.h"

#include "framework/kernel/GameFrameworkException.h"

namespace GameFramework {

bool DefaultDeliveryQueryServices::QueryDeliveryFiles(const std::string& /*packageName*/, const std::string& /*fileName*/) {
    return false;
}

platform::bundlepkg::DeliveryFile DefaultDeliveryQueryServices::GetDeliveryFileInfo(const std::string& /*packageName*/,
                                                                                     const std::string& /*fileName*/) {
    throw GameFrameworkException("The method or operation is not implemented.");
}

} // namespace GameFramework
