// Every event class writes the same JSON as the committed golden file, for a fixed fill.
#include "sdk/report/ReportHelper.h"
#include "sdk/report/events/ReportEvents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace sdktest {
namespace {

// Fills properties with values that depend on their place in the visit: integers positive,
// negative and zero, texts with characters JSON escapes; with `every` 2 only every other one.
struct GoldenFill {
    int every = 1;
    int index = 0;
    bool Take() { return index++ % every == 0; }
    void operator()(std::string_view key, const std::string& value) {
        if (!Take()) return;
        static const char* const tails[] = {"", "\"q\"", "a\\b", "line\nnext", "\xe4\xb8\xad\xe6\x96\x87", "\ttab/"};
        const_cast<std::string&>(value) = std::string(key) + "=" + std::to_string(index) + tails[index % 6];
    }
    void operator()(std::string_view, const std::optional<int>& value) {
        if (!Take()) return;
        const_cast<std::optional<int>&>(value) = index % 7 == 0 ? 0 : index % 3 == 0 ? -1001 * index : 37 * index;
    }
};

// Three lines per event: every property set, every other one set, and the quoting serialiser.
template <class T>
void WriteGoldenLines(std::ostringstream& out) {
    for (int every : {1, 2}) {
        T event;
        event.game_name = "golden";
        GoldenFill fill{every};
        event.VisitProperties(fill);
        out << event.GetEventKey() << ' ' << event.ToJson() << '\n';
        if (every == 1) out << event.GetEventKey() << " helper " << Sdk::ReportHelper::ToNewReportJsonProperties(&event) << '\n';
    }
}

std::string GoldenText() {
    std::ostringstream out;
#define GF_GOLDEN_LINES(name, wrapper, ...) WriteGoldenLines<Sdk::name>(out);
    GF_REPORT_EVENTS(GF_GOLDEN_LINES)
#undef GF_GOLDEN_LINES
    return out.str();
}

const char* const GoldenPath = GF_SDK_TESTS_DIR "/report/ReportEvents.golden";

// GF_WRITE_REPORT_GOLDEN=1 rewrites the file from the current classes.
TEST(ReportEventGolden, EveryEventWritesTheCommittedJson) {
    const std::string actual = GoldenText();
    if (std::getenv("GF_WRITE_REPORT_GOLDEN")) {
        std::ofstream(GoldenPath, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << GoldenPath;
    }
    std::ifstream in(GoldenPath, std::ios::binary);
    ASSERT_TRUE(in) << GoldenPath;
    std::ostringstream expected;
    expected << in.rdbuf();
    std::istringstream a(actual), e(expected.str());
    std::string aLine, eLine;
    int line = 0;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, aLine));
        const bool moreE = static_cast<bool>(std::getline(e, eLine));
        ++line;
        if (!moreA && !moreE) break;
        ASSERT_EQ(moreA, moreE) << "line " << line << ": " << (moreA ? aLine : eLine);
        EXPECT_EQ(aLine, eLine) << "line " << line;
    }
}

} // namespace
} // namespace sdktest
