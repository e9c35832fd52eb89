#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/net/shared/BtnShowType.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace GameFramework {

/// One row of the rewarded-video button table.
struct VideoBtnData : BaseConfig {
    int id = 0;
    int VideFlag = 0;       ///< purpose of the video: 0 reward, 1 revive, 2 unlock
    int showType = 0;       ///< BtnShowType
    int AudioId = -1;       ///< click sound, -1 = none
    std::string Video_param1;
    std::string Video_param2;
    std::string ReportLable;  ///< analytics name of the button; may be empty
    BtnShowType ShowType() const { return static_cast<BtnShowType>(showType); }
    ConfigKey UniqueID() const override { return id; }
};
// Columns as GF_CONFIG_FIELDS declares them; the table is named "VideoBtnConfig", not after the row.
GF_CONFIG_RECORD_READER(VideoBtnData, id, VideFlag, showType, AudioId, Video_param1, Video_param2, ReportLable)
[[maybe_unused]] constexpr std::string_view GFConfigTableName(std::type_identity<VideoBtnData>) { return "VideoBtnConfig"; }

} // namespace GameFramework
