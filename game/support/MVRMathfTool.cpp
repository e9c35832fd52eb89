/*
 * Computes curve points, positions, fixed-point conversions, random picks and time text as static
 * functions. The arc overloads derive a control point through CenterPoint and then use the
 * ordinary quadratic curve. Weighted picks build on one another: the ranged pick calls the entry
 * overload, which filters its input and calls the span overload. They share the static lists
 * s_totals and s_bounds, which later picks overwrite, so a result read through LastRunningTotals
 * has to be used before the next pick.
 */
#include "game/support/MVRMathfTool.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "framework/data/RandomHelper.h"
#include "game/support/MVRStringTool.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Proj_ylm {

using engine::Vector3;

namespace {

constexpr float kCoincident = 0.00001f;

float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

// Callers cast the scaled value to int, which drops the fraction toward zero: 1.239 with two
// digits gives 123, and -1.239 gives -123.
float Scale(int digits) { return std::pow(10.0f, static_cast<float>(digits)); }

/// The unit vector from `from` to `to`, or zero for coincident points.
Vector3 Direction(const Vector3& from, const Vector3& to) {
    // Very short distances yield zero instead of a division by almost nothing, so callers that add
    // a multiple of this stay at their start point.
    const Vector3 d = to - from;
    const float length = d.Magnitude();
    return length > kCoincident ? d / length : Vector3::Zero();
}

Vector3 CenterPoint(const Vector3& p0, const Vector3& p1, float height, float along, bool sideCorrection) {
    const Vector3 d = p1 - p0;
    const float length = d.Magnitude();
    // The side vector is (p0 x p1) x d, perpendicular to d and in the plane of p0, p1 and the
    // origin. It therefore depends on where the points lie, not just on their difference; if both
    // are on a line through the origin, it is zero and the point gets no sideways offset.
    const Vector3 n = Vector3::Cross(p0, p1);
    const Vector3 s = Vector3::Cross(n, d);
    const float sLength = s.Magnitude();
    Vector3 side = sLength > kCoincident ? s / sLength : Vector3::Zero();
    // For points in the x-y plane, the vector points left of travel when n.z is positive and right
    // when it is negative, so this flip always leaves the right. From (1,0,0) to (1,2,0) with
    // height and along 0.5, side turns from (-1,0,0) to (1,0,0) and the result is (2,1,0) instead
    // of (0,1,0).
    if (sideCorrection && n.z >= 0.0f) side = -side;
    const Vector3 forward = length > kCoincident ? d / length : Vector3::Zero();
    return p0 + side * (length * height) + forward * (length * along);
}

std::string Two(int value) {
    // Widened before negating, because the smallest int has no positive int counterpart. The sign
    // is added after padding, so -5 becomes "-05".
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

// ---- Curves -------------------------------------------------------------------------------------

Vector3 MVRMathfTool::GetBezierPoint(const Vector3& p0, const Vector3& p1, float t) {
    t = Clamp01(t);
    return p0 * (1.0f - t) + p1 * t;
}

Vector3 MVRMathfTool::GetBezierPoint(const Vector3& p0, const Vector3& c, const Vector3& p1, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u) + c * (2.0f * u * t) + p1 * (t * t);
}

Vector3 MVRMathfTool::GetBezierPoint(const Vector3& p0, const Vector3& c1, const Vector3& c2, const Vector3& p1, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t);
}

Vector3 MVRMathfTool::GetBezierPoint(const Vector3& p0, const Vector3& p1, float t, float height, float along) {
    return GetBezierPoint(p0, GetBezierCenterPoint(p0, p1, height, along), p1, t);
}

Vector3 MVRMathfTool::GetBezierCenterPoint(const Vector3& p0, const Vector3& p1, float height, float along) {
    return CenterPoint(p0, p1, height, along, true);
}

Vector3 MVRMathfTool::GetBezierCenterPosXY(const Vector3& p0, const Vector3& p1, float height, float along) {
    return CenterPoint(p0, p1, height, along, false);
}

std::vector<Vector3> MVRMathfTool::GetBezierPointArray(const Vector3& p0, const Vector3& c, const Vector3& p1, int count) {
    std::vector<Vector3> points;
    GetBezierPointList(p0, c, p1, count, points);
    return points;
}

std::vector<Vector3> MVRMathfTool::GetBezierPointArray(const Vector3& p0, const Vector3& p1, int count, float height, float along) {
    return GetBezierPointArray(p0, GetBezierCenterPoint(p0, p1, height, along), p1, count);
}

std::vector<Vector3>& MVRMathfTool::GetBezierPointList(const Vector3& p0, const Vector3& c, const Vector3& p1, int count,
                                                       std::vector<Vector3>& list) {
    // p0, c and p1 are references and must not be elements of list, since clearing destroys those.
    list.clear();
    // A count of 4 gives t = 0.25, 0.5, 0.75 and 1. A count of 0 or less skips the loop, and with
    // it the division, and leaves the list empty.
    for (int i = 1; i <= count; ++i) list.push_back(GetBezierPoint(p0, c, p1, static_cast<float>(i) / static_cast<float>(count)));
    return list;
}

float MVRMathfTool::GetSpeedTime(const Vector3& from, const Vector3& to, float speed) {
    // The z difference is ignored. A speed of 0 gives infinity, or NaN when the distance is 0 too.
    const float dx = to.x - from.x, dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy) / speed;
}

// ---- Positions ----------------------------------------------------------------------------------

Vector3 MVRMathfTool::GetPosByCir(const Vector3& center, float radius, float angle) {
    const float r = angle * Deg2Rad;
    return {center.x + std::cos(r) * radius, center.y + std::sin(r) * radius, center.z};
}

Vector3 MVRMathfTool::GetPosByCirXZ(const Vector3& center, float radius, float angle) {
    const float r = angle * Deg2Rad;
    return {center.x + std::cos(r) * radius, center.y, center.z + std::sin(r) * radius};
}

Vector3 MVRMathfTool::RandomPointOnCircle(const Vector3& center, float radius) {
    const engine::Vector2 u = engine::Random::InsideUnitCircle();
    return center + Vector3(u.x * radius, 0.0f, u.y * radius);
}

Vector3 MVRMathfTool::GetPosByDis(const Vector3& from, const Vector3& to, float distance) {
    // A negative distance moves away from `to`.
    return from + Direction(from, to) * distance;
}

Vector3 MVRMathfTool::GetPosByPer(const Vector3& from, const Vector3& to, float fraction) {
    return from + Direction(from, to) * ((to - from).Magnitude() * fraction);
}

Vector3 MVRMathfTool::GetPosByRotate(const Vector3& point, const Vector3& center, const Vector3& axis, float angle) {
    // The offset from the center is rotated, not the point itself, so the axis passes through
    // center and not the origin.
    return center + engine::Quaternion::AngleAxis(angle, axis) * (point - center);
}

// ---- Fixed point --------------------------------------------------------------------------------

int MVRMathfTool::GetIntByFloat(float value, int digits) { return static_cast<int>(value * Scale(digits)); }

float MVRMathfTool::GetFloatByInt(int value, int digits) { return static_cast<float>(value) / Scale(digits); }

engine::Vector3Int MVRMathfTool::GetV3IntByV3(const Vector3& v, int digits) {
    const float s = Scale(digits);
    return {static_cast<int>(v.x * s), static_cast<int>(v.y * s), static_cast<int>(v.z * s)};
}

Vector3 MVRMathfTool::GetV3ByV3Int(const engine::Vector3Int& v, int digits) {
    const float s = Scale(digits);
    return {static_cast<float>(v.x) / s, static_cast<float>(v.y) / s, static_cast<float>(v.z) / s};
}

// For positive c this equals c / max(a, b): a = 2, b = 4, c = 2 gives 0.5.
float MVRMathfTool::GetRateByScreen(float a, float b, float c) { return 1.0f / std::max(a / c, b / c); }

// ---- Random values ------------------------------------------------------------------------------

int MVRMathfTool::RandomValue(int min, int max, bool framework) {
    return framework ? GameFramework::RandomHelper::Random(min, max) : engine::Random::Range(min, max);
}

float MVRMathfTool::RandomValue(float min, float max) { return engine::Random::Range(min, max); }

bool MVRMathfTool::RandomValueContain(int min, int max, bool framework, int threshold) {
    // With the framework generator, min 1, max 100 and threshold 30, the draws 1 to 30 pass; a
    // threshold below min fails for each draw.
    return threshold >= RandomValue(min, max, framework);
}

// Gives 0 to count - 1. It lives here so that the SortRandomArray template in the header needs no
// engine random include.
int MVRMathfTool::EngineIndex(int count) { return engine::Random::Range(0, count); }

// ---- Weighted picks -----------------------------------------------------------------------------

int MVRMathfTool::GetWeightIndex(std::span<const int> weights) {
    // Leaves s_totals as the previous pick filled it.
    if (weights.empty()) return -1;
    s_totals.clear();
    long long total = 0;
    for (int w : weights) {
        total += w;
        s_totals.push_back(static_cast<int>(total));
    }
    if (total <= 0) return 0;
    // Summing in long long and capping here keeps the cast to int in range.
    const int roll = engine::Random::Range(0, static_cast<int>(std::min<long long>(total, 2147483647)));
    // Weights 10, 30, 60 give totals 10, 40, 100; a roll of 25 picks index 1, the first total
    // above it. The strict comparison means a zero weight is not picked, as its total equals the
    // one before.
    for (std::size_t i = 0; i < s_totals.size(); ++i)
        if (s_totals[i] > roll) return static_cast<int>(i);
    return static_cast<int>(s_totals.size()) - 1;
}

int MVRMathfTool::GetWeightIndex(const std::vector<std::vector<int>>& entries) {
    std::vector<int> weights;
    // The index counts kept entries only: for {50,1}, {7}, {100,3}, index 1 means the third entry.
    for (const auto& entry : entries)
        if (entry.size() >= 2) weights.push_back(entry[1]);
    if (entries.empty()) return -1;
    if (weights.empty()) {
        s_totals.clear();
        return 0;
    }
    return GetWeightIndex(std::span<const int>(weights));
}

int MVRMathfTool::GetRangeWeightIndex(int base, const std::vector<std::vector<int>>& entries) {
    if (base <= 0 || entries.empty()) return 0;
    s_bounds.clear();
    // Uses the same size filter as GetWeightIndex(entries), so the index drawn there fits
    // s_bounds. Change both filters together.
    for (const auto& entry : entries)
        if (entry.size() >= 2) s_bounds.push_back(entry[0]);
    if (s_bounds.empty()) return 0;
    const int index = GetWeightIndex(entries);
    // For bounds 30 and 60, index 1 draws a percentage from 30 to 59; with base 200 and 45 percent
    // the result is 90.
    const int low = index == 0 ? 0 : s_bounds[static_cast<std::size_t>(index - 1)];
    const int percent = engine::Random::Range(low, s_bounds[static_cast<std::size_t>(index)]);
    const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(base) * percent);
    return static_cast<int>(std::floor(static_cast<double>(product) / 100.0));
}

// ---- Safe collections ---------------------------------------------------------------------------

bool MVRMathfTool::HasValueColl(const std::vector<int>* values, int value) {
    return values && std::find(values->begin(), values->end(), value) != values->end();
}

void MVRMathfTool::ListRemoveRepeatValue(std::vector<int>* values) {
    if (!values) return;
    std::unordered_set<int> seen;
    // insert reports false for a value already seen, so the first occurrence stays: 3, 1, 3, 2, 1
    // becomes 3, 1, 2. The set is captured by reference because remove_if may copy the predicate.
    values->erase(std::remove_if(values->begin(), values->end(), [&](int v) { return !seen.insert(v).second; }), values->end());
}

// ---- Time text ----------------------------------------------------------------------------------

std::string MVRMathfTool::GetTime(int seconds) {
    const int minutes = seconds / 60;
    if (minutes == 0) return *MVRStringTool::Format("00:{0}", Two(seconds));
    // 75 gives "01:15" and 6000 gives "100:00", since Two pads but does not cut.
    return *MVRStringTool::Format("{0}:{1}", Two(minutes), Two(seconds % 60));
}

} // namespace Proj_ylm
