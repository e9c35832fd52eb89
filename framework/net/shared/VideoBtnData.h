#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/net/shared/BtnShowType.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace GameFramework {

/// Columns of VideoBtnData: F(type, member, default); the members and the reader follow from it.
#define GF_VIDEO_BTN_DATA_COLUMNS(F)                                                                \
    F(int, id, 0)                                                                                   \
    F(int, VideFlag, 0)              /* purpose of the video: 0 reward, 1 revive, 2 unlock */       \
    F(int, showType, 0)              /* BtnShowType */                                              \
    F(int, AudioId, -1)              /* click sound, -1 = none */                                   \
    F(std::string, Video_param1, {})                                                                \
    F(std::string, Video_param2, {})                                                                \
    F(std::string, ReportLable, {})  /* analytics name of the button; may be empty */

/// One row of the rewarded-video button table.
struct VideoBtnData : BaseConfig {
    GF_CONFIG_MEMBERS(GF_VIDEO_BTN_DATA_COLUMNS)
    BtnShowType ShowType() const { return static_cast<BtnShowType>(showType); }
    ConfigKey UniqueID() const override { return id; }
};
// The reader of the columns; the table is named "VideoBtnConfig", not after the row.
GF_CONFIG_ROW_READER(VideoBtnData, GF_VIDEO_BTN_DATA_COLUMNS)
[[maybe_unused]] constexpr std::string_view GFConfigTableName(std::type_identity<VideoBtnData>) { return "VideoBtnConfig"; }

} // namespace GameFramework
