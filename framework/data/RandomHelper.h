#pragma once

#include "framework/data/RandomObject.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

/// The declared values of an enumeration, for RandomHelper::RandomEnum. Define it beside
/// the enumeration: `template <> struct EnumValues<Side> { static constexpr std::array values{Side::Left, Side::Right}; };`
template <class E>
struct EnumValues;

/// A weighted item: a RandomObject record, or a pointer (raw or smart) to one.
template <class T>
concept WeightedItem = std::derived_from<T, RandomObject> || requires(const T& item) {
    { static_cast<bool>(item) };
    { item->Weight() } -> std::convertible_to<int>;
};

/// The framework's random choices, all drawn from one process-wide generator that is seeded
/// from the platform's cryptographic source when first used. Main thread only.
class RandomHelper {
public:
    // Generator
    /// Restarts the shared generator from `seed`, so a sequence of draws can be repeated.
    static void SetSeed(std::int32_t seed);
    /// The seed the shared generator started from.
    static std::int32_t Seed();

    // Integer ranges
    /// Uniform in [min, max], both ends included; `min` > `max` throws GameFrameworkException.
    static int Random(int min, int max);
    /// `values[0]` when there is one value, else Random(values[0], values[1]); throws when empty.
    static int Random(std::span<const int> values);
    /// True when a value uniform in [0, 100) is below `percent`.
    static bool RandomPercent(int percent);
    /// `count` distinct integers of [min, max), in draw order; none (and a log line) when the
    /// range holds fewer than `count` values. A count of 0 or less gives an empty array.
    static std::optional<std::vector<int>> Randoms(int count, int min, int max);
    /// A value uniform over the integers of [min, max) that are not in `excluded`. Throws
    /// GameFrameworkException when no such value exists (an empty range, or every id excluded).
    static int RandomId(int min, int max, std::span<const int> excluded = {});

    // Picks from collections (an empty collection throws GameFrameworkException)
    /// An element at an index uniform in [0, size).
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no element references");
        return list[Index(list.size(), "Random")];
    }
    /// A temporary list would leave the answer dangling.
    template <class T>
    static const T& Random(std::vector<T>&& list) = delete;
    /// An element of a fixed array; integer arrays go to the range form above instead.
    template <class T, std::size_t N>
        requires(!std::same_as<T, int>)
    static const T& Random(const std::array<T, N>& array) {
        return array[Index(N, "Random")];
    }
    template <class T, std::size_t N>
        requires(!std::same_as<T, int>)
    static const T& Random(const T (&array)[N]) {
        return array[Index(N, "Random")];
    }
    /// One of the values listed in EnumValues<E>, each with equal probability.
    template <class E>
        requires std::is_enum_v<E>
    static E RandomEnum() {
        const auto& values = EnumValues<E>::values;
        return values[Index(std::size(values), "RandomEnum")];
    }

    // Draws without replacement and reordering
    /// min(count, size) distinct elements drawn without replacement. Without `copy` the list
    /// itself is the pool and changes: each drawn slot is overwritten by the pool's last element.
    template <class T>
    static std::vector<T> RandomGetNum(std::vector<T>& list, int count, bool copy) {
        std::vector<T> copied;
        if (copy) copied = list;
        std::vector<T>& pool = copy ? copied : list;
        std::vector<T> result;
        const int size = static_cast<int>(pool.size());
        int last = size - 1;
        for (int i = 0; i < count && i < size; ++i) {
            const int index = Random(0, last);
            result.push_back(pool[static_cast<std::size_t>(index)]);
            if (index != last) pool[static_cast<std::size_t>(index)] = pool[static_cast<std::size_t>(last)];
            --last;
        }
        return result;
    }
    /// Reorders the list in place; every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Random(0, static_cast<int>(i - 1)));
            if (j != i - 1) std::swap(list[i - 1], list[j]);
        }
    }

    // Weighted picks (negative weights count as 0)
    /// One element, chosen in proportion to its weight; the first when every weight is 0. An
    /// empty list logs an error and gives null.
    template <WeightedItem T>
    static const T* GetRandomWeight(const std::vector<T>& list) {
        if (list.empty()) {
            LogEmptyWeightList();
            return nullptr;
        }
        std::int64_t total = 0;
        for (const T& item : list) total += WeightOf(item);
        const std::int64_t r = total > 0 ? RandomInt64(0, total - 1) : 0;
        std::int64_t running = 0;
        for (const T& item : list) {
            running += WeightOf(item);
            if (r < running) return &item;
        }
        return &list.front();
    }
    template <WeightedItem T>
    static const T* GetRandomWeight(std::vector<T>&& list) = delete;
    /// `count` distinct elements, greater weights more likely first; none when `count` is not in
    /// [1, size]. A count equal to the size gives the list unchanged.
    template <WeightedItem T>
    static std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& list, int count) {
        if (count <= 0 || static_cast<std::size_t>(count) > list.size()) return std::nullopt;
        if (static_cast<std::size_t>(count) == list.size()) return list;
        std::int64_t span = 0;
        for (const T& item : list) span += WeightOf(item) + 1;
        std::vector<std::pair<std::int64_t, std::size_t>> keyed;
        keyed.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(WeightOf(list[i]) + RandomInt64(0, span - 1) + 1, i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) result.push_back(list[keyed[static_cast<std::size_t>(i)].second]);
        return result;
    }

private:
    /// Uniform in [min, max] over 64-bit values; the caller guarantees min <= max.
    static std::int64_t RandomInt64(std::int64_t min, std::int64_t max);
    /// An index uniform in [0, size); throws GameFrameworkException naming `operation` when size is 0.
    static std::size_t Index(std::size_t size, const char* operation);
    static void LogEmptyWeightList();

    template <WeightedItem T>
    static std::int64_t WeightOf(const T& item) {
        if constexpr (std::derived_from<T, RandomObject>) return std::max(0, item.Weight());
        else return item ? std::max(0, static_cast<int>(item->Weight())) : 0;
    }
};

} // namespace GameFramework
