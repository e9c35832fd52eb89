#include "framework/data/RandomHelper.h"

#include "framework/kernel/CLog.h"

#include <sys/random.h>

#include <random>
#include <set>
#include <string>
#include <unordered_map>

namespace GameFramework {

namespace {

struct SharedGenerator {
    std::int32_t seed = 0;
    std::mt19937 engine;

    void Restart(std::int32_t newSeed) {
        seed = newSeed;
        engine.seed(static_cast<std::uint32_t>(newSeed));
    }
};

/// Four bytes of the cryptographic source, read little-endian as a signed 32-bit seed.
std::int32_t CryptographicSeed() {
    unsigned char bytes[4] = {};
    // The kernel's generator: the same source OpenSSL seeds from, without starting OpenSSL's own.
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the cryptographic source the operating system's entropy still varies the runs.
        CLog::Warning("RandomHelper: the cryptographic random source failed; seeding from std::random_device");
        return static_cast<std::int32_t>(std::random_device{}());
    }
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

SharedGenerator& Generator() {
    static SharedGenerator generator = [] {
        SharedGenerator g;
        g.Restart(CryptographicSeed());
        return g;
    }();
    return generator;
}

/// Replaces "{0}", "{1}" by the values, in the composite-format style of the log texts.
std::string Format(std::string text, std::int64_t first, std::int64_t second) {
    const std::string values[2] = {std::to_string(first), std::to_string(second)};
    for (int i = 0; i < 2; ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), values[i]);
    }
    return text;
}

} // namespace

// ---- Generator -----------------------------------------------------------------------------

void RandomHelper::SetSeed(std::int32_t seed) { Generator().Restart(seed); }

std::int32_t RandomHelper::Seed() { return Generator().seed; }

std::int64_t RandomHelper::RandomInt64(std::int64_t min, std::int64_t max) {
    return std::uniform_int_distribution<std::int64_t>(min, max)(Generator().engine);
}

std::size_t RandomHelper::Index(std::size_t size, const char* operation) {
    if (size == 0) throw GameFrameworkException(std::string("RandomHelper.") + operation + ": nothing to pick from");
    return static_cast<std::size_t>(RandomInt64(0, static_cast<std::int64_t>(size) - 1));
}

void RandomHelper::LogEmptyWeightList() { CLog::Error("权重随机集合不能为空"); }

// ---- Integer ranges ------------------------------------------------------------------------

int RandomHelper::Random(int min, int max) {
    if (min > max) {
        throw GameFrameworkException("RandomHelper.Random: min " + std::to_string(min) + " is greater than max " +
                                     std::to_string(max));
    }
    return std::uniform_int_distribution<int>(min, max)(Generator().engine);
}

int RandomHelper::Random(std::span<const int> values) {
    if (values.empty()) throw GameFrameworkException("RandomHelper.Random: the integer array is empty");
    if (values.size() == 1) return values[0];
    return Random(values[0], values[1]);
}

bool RandomHelper::RandomPercent(int percent) { return Random(0, 99) < percent; }

std::optional<std::vector<int>> RandomHelper::Randoms(int count, int min, int max) {
    const std::int64_t width = static_cast<std::int64_t>(max) - min;
    if (width < count) {
        CLog::FrameworkLog(Format("随机次数[{0}]大于区间值[{1}]", count, width));
        return std::nullopt;
    }
    if (max < min) {
        CLog::FrameworkLog(Format("随机区间值错误[{0}]小于[{1}]", max, min));
        return std::nullopt;
    }
    std::vector<int> result;
    if (count <= 0) return result;
    result.reserve(static_cast<std::size_t>(count));
    // A partial Fisher-Yates over the virtual pool min .. max - 1: only the slots that moved are
    // stored, so a wide range costs no more than the draws.
    std::unordered_map<std::int64_t, std::int64_t> moved;
    auto at = [&](std::int64_t slot) {
        auto it = moved.find(slot);
        return it == moved.end() ? min + slot : it->second;
    };
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t pick = RandomInt64(i, width - 1);
        const std::int64_t value = at(pick);
        moved[pick] = at(i);
        result.push_back(static_cast<int>(value));
    }
    return result;
}

int RandomHelper::RandomId(int min, int max, std::span<const int> excluded) {
    std::set<int> taken;
    for (int id : excluded)
        if (id >= min && id < max) taken.insert(id);
    const std::int64_t width = static_cast<std::int64_t>(max) - min;
    const std::int64_t free = width - static_cast<std::int64_t>(taken.size());
    if (free <= 0) {
        throw GameFrameworkException("RandomHelper.RandomId: no free id in [" + std::to_string(min) + ", " +
                                     std::to_string(max) + ") with " + std::to_string(taken.size()) + " excluded");
    }
    // One draw over the free ids only: the r-th free id is found by stepping over the taken ones
    // below it, so an excluded id can never come out and no draw is repeated.
    std::int64_t id = min + RandomInt64(0, free - 1);
    for (int t : taken) {
        if (t > id) break;
        ++id;
    }
    return static_cast<int>(id);
}

} // namespace GameFramework
