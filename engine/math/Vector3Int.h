#pragma once

namespace engine {

/// Three-component integer vector (grid cells, fixed-point positions).
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    constexpr bool operator==(const Vector3Int& o) const = default;
};

} // namespace engine
