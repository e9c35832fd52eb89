#pragma once

namespace engine {

/// Two-component integer vector (grid positions and sizes).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Vector2Int& o) const = default;
};

} // namespace engine
