#pragma once

#include "game/data/purchase/YLMPropType.h"

#include <string>

namespace Proj_ylm {

/// One entry of the list handed to the items-received screen `GetPropUI`.
struct GetPropUIData {
    YLMPropType m_PropType = YLMPropType::GoodsType;
    int m_TableID = 0;   ///< row id in the table of that kind
    int m_Num = 0;       ///< count

    GetPropUIData() = default;
    GetPropUIData(YLMPropType type, int tableId, int num) : m_PropType(type), m_TableID(tableId), m_Num(num) {}

    bool operator==(const GetPropUIData&) const = default;
    std::string ToString() const {
        return std::to_string(static_cast<int>(m_PropType)) + ":" + std::to_string(m_TableID) + "x" + std::to_string(m_Num);
    }
};

} // namespace Proj_ylm
