#pragma once

namespace Proj_ylm {

/// Jump hook of a skill: answers the new launch speed of a jump.
class IJumpHandler {
public:
    virtual ~IJumpHandler() = default;
    virtual float JumpHand(float height, int jumpIndex) = 0;
};

} // namespace Proj_ylm
