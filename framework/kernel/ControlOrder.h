#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>

namespace GameFramework {

/// Attribute of controller classes: an order and a controller type. Informational only.
class ControlOrder : public engine::Attribute {
public:
    ControlOrder(int order, std::string controlType) : Order(order), ControlType(std::move(controlType)) {}
    int Order;
    std::string ControlType;  ///< full type name
};

} // namespace GameFramework
