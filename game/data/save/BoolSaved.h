#pragma once

namespace Proj_ylm {

/// Boolean slots of the local save.
enum class BoolSaved : int {
    IsSelectDifficulty = 155,  ///< the first launch is over
};

} // namespace Proj_ylm
