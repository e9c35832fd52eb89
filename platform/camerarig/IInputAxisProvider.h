#pragma once

namespace platform::camerarig {

/// Where camera rigs read their input axes (0 horizontal, 1 vertical, 2 zoom by convention).
class IInputAxisProvider {
public:
    virtual ~IInputAxisProvider() = default;
    virtual float GetAxisValue(int axis) const = 0;
};

} // namespace platform::camerarig
