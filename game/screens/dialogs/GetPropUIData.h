#pragma once

#include "game/screens/dialogs/YLMPropType.h"

namespace Proj_ylm {

/// One entry of the list shown by the items-received screen.
struct GetPropUIData {
    GetPropUIData() = default;
    GetPropUIData(YLMPropType type, int tableId, int num) : m_PropType(type), m_TableID(tableId), m_Num(num) {}

    YLMPropType m_PropType = YLMPropType::GoodsType;
    int m_TableID = 0;  ///< row id in the table of that kind
    int m_Num = 0;      ///< count
};

} // namespace Proj_ylm
