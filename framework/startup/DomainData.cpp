#include "framework/startup/DomainData.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"

#include <optional>

namespace GameFramework {

std::string DomainData::GetValue(std::string_view group, DType type, std::string_view businessName) const {
    std::string value;
    for (const DomainConfig& row : Datas) {
        if (row.GN != group || row.BN != businessName) continue;
        if (type == DType::TD) value = row.TD;
        else if (type == DType::RTD) value = row.RD;
    }
    return value;
}

DomainData DomainData::Parse(std::string_view text) {
    RegisterType();
    const JsonReadResult read = Json::Read(text);
    if (!read.root) throw JsonException("domain table: " + (read.error.empty() ? std::string("not a JSON object") : read.error));
    if (read.root->Type() != "object") throw JsonException("domain table: the document is not a JSON object");
    std::optional<DomainData> table = Json::GetT<DomainData>(read.root.get());
    if (!table) throw JsonException("domain table: the document has no rows");
    return std::move(*table);
}

void DomainData::RegisterType() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<DomainConfig>()
        .Field("id", &DomainConfig::id)
        .Field("GN", &DomainConfig::GN)
        .Field("BN", &DomainConfig::BN)
        .Field("D", &DomainConfig::D)
        .Field("TD", &DomainConfig::TD)
        .Field("RD", &DomainConfig::RD);
    registry.Register<DomainData>().Field("Datas", &DomainData::Datas);
}

} // namespace GameFramework
