#pragma once

namespace Proj_ylm {

/// Optional argument of a badge condition; every caller passes none.
class RedDotArgsBase {
public:
    virtual ~RedDotArgsBase() = default;
};

} // namespace Proj_ylm
