// Saved numbers taken into their slots: values that do not fit are damaged content of their
// field (logged, the slot kept), never a wrapped or undefined conversion.
#include "framework/data/SavedNumber.h"

#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace GameFramework {
namespace {

using nlohmann::json;

// Checks how JSON numbers from a save are taken into typed slots, both through Fit, which answers
// an optional, and through Read, which writes a slot and reports whether it could. Each
// parameterised row goes to a 32-bit integer slot that starts at 5, a value no row holds, so a
// slot left alone can be told from a written one. The last test covers the other slot types and
// the float error text.
struct IntCase {
    const char* name;
    json saved;
    // Empty when the value must be refused, otherwise what the slot must hold.
    std::optional<std::int32_t> fit;
};

class SavedInt32 : public ::testing::TestWithParam<IntCase> {};

TEST_P(SavedInt32, FitsOrIsDamaged) {
    datatest::ConsoleCapture console;
    std::int32_t slot = 5;
    const bool fit = SavedNumber::Read(GetParam().saved, "MVRLoaclDataManager", "ints.25", slot);
    EXPECT_EQ(fit, GetParam().fit.has_value());
    if (GetParam().fit) {
        EXPECT_EQ(slot, *GetParam().fit);
        EXPECT_FALSE(console.HasError(""));
    } else {
        EXPECT_EQ(slot, 5) << "the slot keeps its value";
        EXPECT_TRUE(console.HasError("[MVRLoaclDataManager] the saved ints.25 " + GetParam().saved.dump() +
                                     " does not fit a 32-bit integer; the field is damaged and keeps 5"));
    }
}

// 3.0 fits because it has no fractional part, while 1.5 is refused rather than cut to 1. The text
// "12" and the flag true are refused as well: only JSON numbers count.
INSTANTIATE_TEST_SUITE_P(
    SavedNumber, SavedInt32,
    ::testing::Values(IntCase{"Plain", 1111, 1111}, IntCase{"Largest", 2147483647, 2147483647},
                      IntCase{"Smallest", -2147483647 - 1, -2147483647 - 1}, IntCase{"WholeFloat", 3.0, 3},
                      IntCase{"TenToTheTen", 1e10, std::nullopt},
                      IntCase{"TwoToTheForty", std::uint64_t{1} << 40, std::nullopt},
                      IntCase{"MinusTwoToTheForty", -(std::int64_t{1} << 40), std::nullopt},
                      IntCase{"OnePastTheLargest", 2147483648u, std::nullopt},
                      IntCase{"Fraction", 1.5, std::nullopt}, IntCase{"Huge", 1e300, std::nullopt},
                      IntCase{"Text", "12", std::nullopt}, IntCase{"Flag", true, std::nullopt},
                      IntCase{"Null", nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedNumber, OtherSlotsHaveTheirOwnRanges) {
    EXPECT_EQ(SavedNumber::Fit<std::int64_t>(json(std::uint64_t{1} << 40)), std::int64_t{1} << 40);
    // 2^63 is one more than the largest signed 64-bit value, though the JSON holds it without loss
    // as unsigned.
    EXPECT_EQ(SavedNumber::Fit<std::int64_t>(json(std::uint64_t{1} << 63)), std::nullopt);
    EXPECT_EQ(SavedNumber::Fit<std::uint8_t>(json(255)), 255);
    EXPECT_EQ(SavedNumber::Fit<std::uint8_t>(json(-1)), std::nullopt);
    EXPECT_EQ(SavedNumber::Fit<float>(json(0.5)), 0.5f);
    EXPECT_EQ(SavedNumber::Fit<float>(json(1e300)), std::nullopt);
    EXPECT_EQ(SavedNumber::Fit<double>(json(1e300)), 1e300);
    // 2^40 is a power of two, so a float holds it exactly.
    EXPECT_EQ(SavedNumber::Fit<float>(json(std::uint64_t{1} << 40)), static_cast<float>(std::uint64_t{1} << 40));

    datatest::ConsoleCapture console;
    float speed = 2.0f;
    EXPECT_FALSE(SavedNumber::Read(json(1e300), "Settings", "speed", speed));
    EXPECT_EQ(speed, 2.0f);
    EXPECT_TRUE(console.HasError("[Settings] the saved speed 1e+300 does not fit a 32-bit float"));
}

} // namespace
} // namespace GameFramework
