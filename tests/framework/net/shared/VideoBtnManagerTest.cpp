// The rewarded-video button table: read at the first lookup from the configuration bundle, the
// first row of an id kept, read again after MarkUnloaded, and not read before the bundle is there.
#include "framework/net/shared/VideoBtnManager.h"
#include "tests/framework/resources/ConfigReadTestSupport.h"

namespace {

using GameFramework::VideoBtnManager;

// Builds one JSON row by hand. The label goes in unescaped, so it must not contain quotes or
// backslashes.
std::string Row(int id, int flag, int showType, const std::string& label) {
    return "{\"id\":" + std::to_string(id) + ",\"VideFlag\":" + std::to_string(flag) + ",\"showType\":" + std::to_string(showType) +
           ",\"AudioId\":-1,\"Video_param1\":\"p1\",\"Video_param2\":\"p2\",\"ReportLable\":\"" + label + "\"}";
}

std::string Table(std::initializer_list<std::string> rows) {
    std::string text = "{\"Datas\":[";
    // The text ends in '[' only before the first row, since a row ends in '}', so commas fall just
    // between rows. An empty list gives {"Datas":[]}.
    for (const auto& row : rows) text += (text.back() == '[' ? "" : ",") + row;
    return text + "]}";
}

class VideoBtnManagerTest : public configtest::ConfigReadTest {
protected:
    void SetUp() override {
        ConfigReadTest::SetUp();
        // The table is static, so it is emptied before each test. MarkUnloaded has to follow,
        // because a table given through SetVideoBtnData is used without reading the configuration.
        VideoBtnManager::SetVideoBtnData({});
        VideoBtnManager::MarkUnloaded();
    }
    void TearDown() override {
        // Undone before the base fixture is torn down, so that no row or loaded state reaches the
        // next test.
        VideoBtnManager::SetVideoBtnData({});
        VideoBtnManager::MarkUnloaded();
        ConfigReadTest::TearDown();
    }
    int Logs(std::string_view fragment) const { return capture->Count(engine::LogType::Log, fragment); }
};

// The lookup of id 2 triggers the read and its log line; the lookup of id 1 is served from the
// loaded table, so the count stays at 1. The showType value 1 comes back as SingleShow.
TEST_F(VideoBtnManagerTest, UsageExample) {
    UseTables({{"VideoBtnConfig", Table({Row(1, 0, 2, "PropVideo"), Row(2, 1, 1, "Revive")})}});
    auto row = VideoBtnManager::GetVideoBtnData(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->VideFlag, 1);
    EXPECT_EQ(row->ShowType(), GameFramework::BtnShowType::SingleShow);
    EXPECT_EQ(row->ReportLable, "Revive");
    EXPECT_EQ(Logs("videoBtn:读取视频按钮数据"), 1);
    VideoBtnManager::GetVideoBtnData(1);
    EXPECT_EQ(Logs("videoBtn:读取视频按钮数据"), 1) << "read once";
}

// The rows share id 3 but differ in flag, show type and label, so the label tells which was kept.
TEST_F(VideoBtnManagerTest, TheFirstRowOfARepeatedIdWinsWithOneError) {
    UseTables({{"VideoBtnConfig", Table({Row(3, 0, 2, "first"), Row(3, 2, 0, "second")})}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(3)->ReportLable, "first");
    EXPECT_EQ(Errors("表[视频表]中有相同键(3)"), 1);
}

// The table itself loads; only id 9 is not in it, which gives a null row and one log line.
TEST_F(VideoBtnManagerTest, AMissingIdIsLoggedAndAnswersNothing) {
    UseTables({{"VideoBtnConfig", Table({Row(1, 0, 2, "a")})}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(9), nullptr);
    EXPECT_EQ(Logs("未找到视频按钮数据===[9]"), 1);
}

// The failed read leaves IsLoaded false, and that is what lets the second lookup read the table
// once the bundle is there.
TEST_F(VideoBtnManagerTest, BeforeTheBundleIsLoadedNothingIsReadAndTheNextLookupTriesAgain) {
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1), nullptr);
    EXPECT_EQ(Errors("videoBtn:配置文件AB资源为null"), 1);
    EXPECT_FALSE(VideoBtnManager::IsLoaded());
    UseTables({{"VideoBtnConfig", Table({Row(1, 0, 2, "a")})}});
    EXPECT_NE(VideoBtnManager::GetVideoBtnData(1), nullptr);
    EXPECT_TRUE(VideoBtnManager::IsLoaded());
}

// Changing the bundle does not touch a loaded table. Id 2 is only in the old table, so finding it
// after the second read would mean the rows had been merged.
TEST_F(VideoBtnManagerTest, AfterMarkUnloadedTheWholeTableIsReadAgain) {
    UseTables({{"VideoBtnConfig", Table({Row(1, 0, 2, "old"), Row(2, 0, 2, "gone")})}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1)->ReportLable, "old");
    UseTables({{"VideoBtnConfig", Table({Row(1, 0, 2, "new")})}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1)->ReportLable, "old") << "still the loaded table";
    VideoBtnManager::MarkUnloaded();
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1)->ReportLable, "new");
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(2), nullptr) << "replaced, not merged";
}

// Here the bundle is present and only the table is not, which ends as loaded, unlike a bundle that
// is not there yet.
TEST_F(VideoBtnManagerTest, AnEmptyOrMissingTableStillCountsAsLoaded) {
    UseTables({{"OtherConfig", "{}"}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(1), nullptr);
    EXPECT_TRUE(VideoBtnManager::IsLoaded());
}

// The same pointer comes back, and a log count of 0 shows that the lookup did not start a read.
TEST_F(VideoBtnManagerTest, SetVideoBtnDataReplacesTheTableWithoutReading) {
    auto row = std::make_shared<GameFramework::VideoBtnData>();
    row->id = 7;
    VideoBtnManager::SetVideoBtnData({{7, row}});
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(7), row);
    EXPECT_EQ(Logs("videoBtn:读取视频按钮数据"), 0);
}

} // namespace
