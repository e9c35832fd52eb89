#pragma once

#include "platform/bundlepkg/IDeliveryFileServices.h"

#include <string>

namespace GameFramework {

/// Answers the package that no bundle files are delivered by other means.
class DefaultDeliveryQueryServices : public platform::bundlepkg::IDeliveryFileServices {
public:
    /// Always false.
    bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) override;
    /// Not implemented: throws GameFrameworkException (never asked, as nothing is delivered).
    platform::bundlepkg::DeliveryFile GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) override;
};

} // namespace GameFramework
