#pragma once

namespace Proj_ylm {

/// A plain data object that the reference pools of MVRPoolTool reuse.
class IMVRReference {
public:
    virtual ~IMVRReference() = default;
    /// Empties the object for reuse.
    virtual void Clear() = 0;
};

} // namespace Proj_ylm
