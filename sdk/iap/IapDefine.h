#pragma once

namespace Sdk {

/// Product types of the product table.
struct IapDefine {
    static constexpr const char* NoConsumable = "0";
    static constexpr const char* Consumable = "1";
    static constexpr const char* subscription = "2";
};

} // namespace Sdk
