#pragma once

#include "engine/core/Reflectable.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Kind of domain the SDK layer asks for. RD is answered by the SDK layer itself.
enum class DType { RD = 1, TD = 2, RTD = 3 };

/// One row of the domain table.
class DomainConfig : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.DomainConfig")

public:
    std::string id;
    std::string GN;  ///< game group
    std::string BN;  ///< business name
    std::string D;
    std::string TD;  ///< domain answered for DType::TD
    std::string RD;  ///< domain answered for DType::RTD
};

/// The domain table: maps a game group and a business name to test server domains. The
/// document is {"Datas":[{"id":..,"GN":..,"BN":..,"D":..,"TD":..,"RD":..}, ...]}.
class DomainData : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.DomainData")

public:
    /// Rows in the order of the document.
    std::vector<DomainConfig> Datas;

    /// The TD (type TD) or RD (type RTD) of the last row whose GN and BN equal `group` and
    /// `businessName` exactly; empty without a match or for another type.
    std::string GetValue(std::string_view group, DType type, std::string_view businessName) const;

    /// The table of a document; throws JsonException when the text is not one.
    static DomainData Parse(std::string_view text);
    /// Registers the table's and the rows' fields for the JSON mapper (idempotent).
    static void RegisterType();
};

} // namespace GameFramework
