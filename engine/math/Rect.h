#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// Axis-aligned 2D rectangle from its corner (x, y) and size (screen or UI space, y up).
/// A negative width or height makes an inverted rectangle (XMin() > XMax()); Ordered() fixes it.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect Zero() { return {}; }
    /// The rectangle from (xMin, yMin) to (xMax, yMax).
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    /// Moves the left edge and keeps the right one.
    constexpr void SetXMin(float v) { float xMax = XMax(); x = v; width = xMax - v; }
    /// Moves the bottom edge and keeps the top one.
    constexpr void SetYMin(float v) { float yMax = YMax(); y = v; height = yMax - v; }
    /// Moves the right edge and keeps the left one.
    constexpr void SetXMax(float v) { width = v - x; }
    /// Moves the top edge and keeps the bottom one.
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetMin(const Vector2& v) { SetXMin(v.x); SetYMin(v.y); }
    constexpr void SetMax(const Vector2& v) { SetXMax(v.x); SetYMax(v.y); }
    /// Moves the rectangle, keeping its size.
    constexpr void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
    /// Resizes about the corner (x, y).
    constexpr void SetSize(const Vector2& s) { width = s.x; height = s.y; }
    /// Moves the rectangle so that it is centred on c, keeping its size.
    constexpr void SetCenter(const Vector2& c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }

    /// True when the point is inside: min edges included, max edges excluded. An inverted
    /// rectangle contains nothing unless allowInverse.
    constexpr bool Contains(const Vector2& p, bool allowInverse = false) const {
        Rect r = allowInverse ? Ordered() : *this;
        return p.x >= r.XMin() && p.x < r.XMax() && p.y >= r.YMin() && p.y < r.YMax();
    }
    /// True when the two rectangles share some area (touching edges do not count).
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        Rect a = allowInverse ? Ordered() : *this;
        Rect b = allowInverse ? other.Ordered() : other;
        return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
    }

    /// The same area with a non-negative width and height.
    constexpr Rect Ordered() const {
        Rect r = *this;
        if (r.width < 0) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0) { r.y += r.height; r.height = -r.height; }
        return r;
    }

    constexpr bool operator==(const Rect& o) const = default;
};

} // namespace engine
