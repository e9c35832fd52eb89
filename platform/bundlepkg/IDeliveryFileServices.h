#pragma once

#include "platform/bundlepkg/DeliveryFile.h"

#include <string>

namespace platform::bundlepkg {

/// Supplied by the app in host mode: bundle files delivered by other means than the package.
/// GetDeliveryFileInfo is called only for files QueryDeliveryFiles answered true for.
class IDeliveryFileServices {
public:
    virtual ~IDeliveryFileServices() = default;
    virtual bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) = 0;
    virtual DeliveryFile GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) = 0;
};

} // namespace platform::bundlepkg
