#pragma once
// Geometry, curves, fixed point, bits, random and weighted picks, null-safe collection access
// and the minutes-and-seconds text. Sections follow that order.

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Proj_ylm {

/// Static maths helpers of the game. Angles in degrees. Main thread (shared scratch lists and
/// the engine's generator).
class MVRMathfTool {
public:
    using Vector3 = engine::Vector3;
    static constexpr float Deg2Rad = 0.017453292f;

    MVRMathfTool() = delete;

    // ---- Curves (t clamped to [0, 1]) --------------------------------------------------------
    static Vector3 GetBezierPoint(const Vector3& p0, const Vector3& p1, float t);
    static Vector3 GetBezierPoint(const Vector3& p0, const Vector3& c, const Vector3& p1, float t);
    static Vector3 GetBezierPoint(const Vector3& p0, const Vector3& c1, const Vector3& c2, const Vector3& p1, float t);
    /// Quadratic curve through the arc control point GetBezierCenterPoint(p0, p1, height, along).
    static Vector3 GetBezierPoint(const Vector3& p0, const Vector3& p1, float t, float height, float along);
    /// Control point of an arc from p0 to p1: `height` times the length to the right of the
    /// direction of travel and `along` times the length forward.
    static Vector3 GetBezierCenterPoint(const Vector3& p0, const Vector3& p1, float height, float along);
    /// The same without the side correction: the bend side follows the sign of (p0 x p1).z.
    static Vector3 GetBezierCenterPosXY(const Vector3& p0, const Vector3& p1, float height, float along);
    /// The points at t = 1/count .. count/count (start excluded, end included).
    static std::vector<Vector3> GetBezierPointArray(const Vector3& p0, const Vector3& c, const Vector3& p1, int count);
    static std::vector<Vector3> GetBezierPointArray(const Vector3& p0, const Vector3& p1, int count, float height, float along);
    /// The same points written into `list` (cleared first); answers it.
    static std::vector<Vector3>& GetBezierPointList(const Vector3& p0, const Vector3& c, const Vector3& p1, int count,
                                                    std::vector<Vector3>& list);
    /// Distance in the x-y plane divided by `speed`.
    static float GetSpeedTime(const Vector3& from, const Vector3& to, float speed);

    // ---- Positions -----------------------------------------------------------------------------
    /// A point on the circle in the x-y plane.
    static Vector3 GetPosByCir(const Vector3& center, float radius, float angle);
    /// A point on the circle in the x-z plane.
    static Vector3 GetPosByCirXZ(const Vector3& center, float radius, float angle);
    /// A point uniform inside the disc in the x-z plane (engine generator).
    static Vector3 RandomPointOnCircle(const Vector3& center, float radius);
    /// `distance` along the direction from `from` to `to` (none for points 0.00001 apart or less).
    static Vector3 GetPosByDis(const Vector3& from, const Vector3& to, float distance);
    /// `fraction` of the way from `from` to `to`, values beyond 1 running past it.
    static Vector3 GetPosByPer(const Vector3& from, const Vector3& to, float fraction);
    /// `point` turned by `angle` about `axis` through `center`.
    static Vector3 GetPosByRotate(const Vector3& point, const Vector3& center, const Vector3& axis, float angle);

    // ---- Fixed point (scale 10^digits, fractions dropped toward zero) --------------------------
    static int GetIntByFloat(float value, int digits);
    static float GetFloatByInt(int value, int digits);
    static engine::Vector3Int GetV3IntByV3(const Vector3& vector, int digits);
    static Vector3 GetV3ByV3Int(const engine::Vector3Int& vector, int digits);
    /// 1 / max(a / c, b / c).
    static float GetRateByScreen(float a, float b, float c);

    // ---- Bits (bit numbers modulo 32) and parity -----------------------------------------------
    static bool isBit1(int value, int bit) { return (static_cast<std::uint32_t>(value) >> (bit & 31) & 1u) != 0; }
    static bool isBit0(int value, int bit) { return !isBit1(value, bit); }
    static int SetBit1(int value, int bit) { return static_cast<int>(static_cast<std::uint32_t>(value) | 1u << (bit & 31)); }
    static int SetBit0(int value, int bit) { return static_cast<int>(static_cast<std::uint32_t>(value) & ~(1u << (bit & 31))); }
    /// True for odd numbers, negative ones included.
    static bool IsOdd(int n) { return n % 2 != 0; }

    // ---- Random values ---------------------------------------------------------------------------
    /// Framework generator: both bounds included; engine generator: `max` excluded.
    static int RandomValue(int min, int max, bool framework);
    /// Engine generator, both bounds included.
    static float RandomValue(float min, float max);
    /// threshold >= RandomValue(min, max, framework).
    static bool RandomValueContain(int min, int max, bool framework, int threshold);
    /// Swaps each position with one drawn uniformly from all positions.
    template <class T>
    static void SortRandomArray(std::span<T> items);
    template <class T>
    static void SortRandomtList(std::vector<T>& items) { SortRandomArray(std::span<T>(items)); }

    // ---- Weighted picks ------------------------------------------------------------------------
    /// Index drawn with probability weight / total; -1 for no weights, 0 when the total is not positive.
    static int GetWeightIndex(std::span<const int> weights);
    /// The same with the second number of each entry as its weight; entries of fewer than two
    /// numbers are left out and not counted in the index.
    static int GetWeightIndex(const std::vector<std::vector<int>>& entries);
    /// Entries [upper bound %, weight]: an entry by weight, then a percentage in [previous bound,
    /// its bound), and floor(base x percentage / 100). 0 for a base of 0 or less, no entries, or
    /// no entry of two numbers.
    static int GetRangeWeightIndex(int base, const std::vector<std::vector<int>>& entries);
    /// Running totals of the last weighted pick.
    static const std::vector<int>& LastRunningTotals() { return s_totals; }

    // ---- Safe collections (absent collections never fail) --------------------------------------
    template <class C>
    static bool IsValidColl(const C* collection, int count) {
        return collection && static_cast<long long>(collection->size()) >= count;
    }
    template <class T>
    static T GetValueColl(const std::vector<T>* values, int index, T def) {
        return InBounds(values, index) ? (*values)[static_cast<std::size_t>(index)] : def;
    }
    template <class Map, class K, class V>
        requires requires(const Map& m, const K& k) { m.find(k); }
    static V GetValueColl(const Map* map, const K& key, V def) {
        if (!map) return def;
        auto it = map->find(key);
        return it == map->end() ? def : it->second;
    }
    template <class T>
    static bool SetValueColl(std::vector<T>* values, int index, T value) {
        if (!InBounds(values, index)) return false;
        (*values)[static_cast<std::size_t>(index)] = std::move(value);
        return true;
    }
    template <class T>
    static void SetValidColl(std::vector<T>* values, const T& value) {
        if (values)
            for (auto& v : *values) v = value;
    }
    template <class T>
    static void SetAllValidColl(std::vector<T>* values, const T& value) { SetValidColl(values, value); }
    static bool HasValueColl(const std::vector<int>* values, int value);
    /// Objects compared by identity.
    template <class T>
    static bool HasValueColl(const std::vector<T*>* values, const T* value) {
        if (!values) return false;
        for (const T* v : *values)
            if (v == value) return true;
        return false;
    }
    /// Removes every later repeat of a value in place, keeping order.
    static void ListRemoveRepeatValue(std::vector<int>* values);
    template <class Map>
    static void SetItemToDic(int key, int amount, Map* map) {
        if (map) (*map)[key] += amount;
    }
    template <class Map>
    static void SetItemToDic(const std::vector<int>& pair, Map* map) {
        if (pair.size() >= 2) SetItemToDic(pair[0], pair[1], map);
    }
    /// The cell at position.x + position.y x size.x inside the grid and the collection; else none.
    template <class T>
    static std::optional<T> GetInfoFromArrayByPos(const std::vector<T>* cells, const engine::Vector2Int& position,
                                                  const engine::Vector2Int& size) {
        if (!cells || position.x < 0 || position.x >= size.x || position.y < 0 || position.y >= size.y) return std::nullopt;
        const long long index = position.x + static_cast<long long>(position.y) * size.x;
        if (index >= static_cast<long long>(cells->size())) return std::nullopt;
        return (*cells)[static_cast<std::size_t>(index)];
    }
    template <class T>
    static std::optional<T> GetInfoFromListByPos(const std::vector<T>* cells, const engine::Vector2Int& position,
                                                 const engine::Vector2Int& size) {
        return GetInfoFromArrayByPos(cells, position, size);
    }

    // ---- Time text -------------------------------------------------------------------------------
    /// "00:SS" under a minute, else "MM:SS" (minutes not capped), at least two digits each.
    static std::string GetTime(int seconds);

private:
    template <class T>
    static bool InBounds(const std::vector<T>* values, int index) {
        return values && index >= 0 && static_cast<std::size_t>(index) < values->size();
    }
    static int EngineIndex(int count);

    static inline std::vector<int> s_totals;  ///< running totals of the last weighted pick
    static inline std::vector<int> s_bounds;  ///< range bounds of the last ranged pick
};

template <class T>
void MVRMathfTool::SortRandomArray(std::span<T> items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int j = EngineIndex(count);
        if (j != i) std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}

} // namespace Proj_ylm
