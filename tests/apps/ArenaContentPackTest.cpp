// The monster table of content packs, in the running game: the shipped configuration bundle holds
// no "MonsterConfig", so a lookup warns and gives nothing until a pack registers its text.
#include "engine/assets/TextAsset.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/ConfigToolExtend.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

using MVRConfigTool::ConfigToolExtend;

class ArenaContentPackTest : public ArenaTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        ConfigToolExtend::Reset();
    }
    void TearDown() override {
        ConfigToolExtend::Reset();
        ArenaTest::TearDown();
    }
};

TEST_P(ArenaContentPackTest, WithoutAPackTheMonsterTableWarnsAndAPackFillsIt) {
    GameFramework::AppSetting::UseNewRes = GetParam();
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    ASSERT_TRUE(GameFramework::ConfigRead::TableText("SettingConfig").has_value()) << "the configuration bundle is loaded";

    EXPECT_EQ(ConfigToolExtend::GetBaseConfig(1), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "MonsterConfig 没有配置  "), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "【DLC】 GetDLCdata MonsterConfig  数据 False"), 1);

    // Nothing was read, so the next lookup tries again and finds the pack's rows.
    ConfigToolExtend::SetDLCdata("MonsterConfig", std::make_shared<engine::TextAsset>("MonsterConfig", R"([{"id":1},{"id":4}])"));
    auto row = ConfigToolExtend::GetBaseConfig(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<MVR_Config::MonsterConfig&>(*row).id, 4);
    EXPECT_EQ(ConfigToolExtend::GetBaseConfig(2), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "MonsterConfig 没有配置 怪配置id 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaContentPackTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
