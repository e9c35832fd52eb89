#pragma once

namespace Proj_ylm {

/// Kinds of the short formatted texts of MVRStringTool::Format.
enum class FormatValue {
    value_value = 0,                ///< "{0}_{1}"
    value_percent = 1,              ///< "{0}%"
    parenth_value_parenth = 2,      ///< "({0})"
    x_value = 3,                    ///< "x{0}"
    value_slicer_value = 4,         ///< "{0}/{1}"
    value_s = 5,                    ///< "{0}s"
    value_col_value = 6,            ///< "{0}:{1}"
    value_col_value_col_value = 7,  ///< "{0}:{1}:{2}"
    LvPoint_value = 8,              ///< "Lv.{0}"
    Level_value = 9,                ///< "Level_{0}"
};

} // namespace Proj_ylm
