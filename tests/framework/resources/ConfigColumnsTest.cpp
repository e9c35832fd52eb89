// A row class says its columns once: the members and the reader follow from one list, so a
// table row with every column set fills every member, and a malformed row names its fault.
#include "tests/framework/resources/ConfigColumnsSupport.h"
#include "tests/framework/resources/ConfigReadTestSupport.h"

#include "framework/effects_audio/AudioData.h"
#include "framework/effects_audio/EffectData.h"
#include "framework/net/shared/VideoBtnData.h"
#include "framework/ui/LangData.h"

namespace configtest {
namespace {

TEST(ConfigColumnsTest, ARowWithEveryColumnSetFillsEveryMember) {
    const auto rows = GameFramework::ConfigRead::RowsFromText<RoleConfig>(
        R"([{"id":4,"name":"Ann","speed":2.5,"boss":true,"skins":[1,2],"waves":[{"datas":[3]}],"lines":[{"datas":["a","b"]}]}])",
        GameFramework::ConfigTextForm::Array);
    ASSERT_EQ(rows.size(), 1u);
    const RoleConfig& row = *rows.front();
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.name, "Ann");
    EXPECT_EQ(row.speed, 2.5f);
    EXPECT_TRUE(row.boss);
    EXPECT_EQ(row.skins, (std::vector<int>{1, 2}));
    ASSERT_EQ(row.waves.size(), 1u);
    EXPECT_EQ(row.waves[0].datas, (std::vector<std::int32_t>{3}));
    ASSERT_EQ(row.lines.size(), 1u);
    EXPECT_EQ(row.lines[0].datas, (std::vector<std::string>{"a", "b"}));
    // The visitor walks the same list, in its order.
    EXPECT_EQ(configcolumns::Columns<RoleConfig>(), (std::vector<std::string>{"id", "name", "speed", "boss", "skins", "waves", "lines"}));
}

template <class Row>
class ConfigRowColumnsTest : public ::testing::Test {};
using FrameworkRows = ::testing::Types<RoleConfig, WordConfig, GameFramework::VideoBtnData, GameFramework::LangData,
                                       GameFramework::ImageData, GameFramework::AudioData, GameFramework::EffectData>;
TYPED_TEST_SUITE(ConfigRowColumnsTest, FrameworkRows);

TYPED_TEST(ConfigRowColumnsTest, EveryColumnOfTheListIsRead) { configcolumns::ExpectEveryColumnRead<TypeParam>(); }

TEST(ConfigColumnsTest, AMalformedRowNamesItsRowAndColumnAndGivesNoRows) {
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"text for a number", R"([{"id":"four"}])", "第1行字段id：expected an integer, got string"},
        {"number for a text", R"([{"id":1},{"id":2,"name":5}])", "第2行字段name：expected a string, got number"},
        {"nested list", R"([{"id":1,"waves":[{"datas":[1]},{"datas":[2,"x"]}]}])", "第1行字段waves[1].datas[1]：expected an integer, got string"},
        {"record for a list", R"([{"id":1,"skins":{"a":1}}])", "第1行字段skins：expected an array, got object"},
        {"not an object", R"([5])", "第1行：expected an object, got number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t rows = 0;
        try {
            rows = GameFramework::ConfigRead::RowsFromText<RoleConfig>(c.text, GameFramework::ConfigTextForm::Array).size();
            ADD_FAILURE() << "read " << rows << " rows";
        } catch (const GameFramework::ConfigTableError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

} // namespace
} // namespace configtest
