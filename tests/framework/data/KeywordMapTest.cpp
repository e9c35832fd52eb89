// The keyword map: loading the enciphered map file through a web request (jar:file:// on
// Android, file:// elsewhere), the line rules, and files that are missing or damaged.

#include "framework/data/KeywordEncryption.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "framework/data/XXTEAHelper.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <string>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;
using datatest::BytesOf;

class KeywordMapTest : public ::testing::Test {
protected:
    void SetUp() override { KeywordEncryption::Reset(); }
    void TearDown() override { KeywordEncryption::Reset(); }

    fs::path MapFile() const { return temp.Path() / "install/StreamingAssets/Android/buildpackege"; }
    void WriteMap(const std::string& text) const {
        datatest::WriteBytes(MapFile(), XXTEAHelper::Encrypt(BytesOf(text), "KarnLowe"));
    }
    /// Runs one load to its end.
    void Load(engine::Player& player) {
        engine::GameObject* hostObject = engine::GameObject::Create("KeywordHost");
        engine::Behaviour* host = hostObject->AddComponent<engine::Behaviour>();
        const engine::RoutineHandle handle = host->StartRoutine(KeywordEncryption::LoadKeywords());
        // The file is read on a worker thread: give it real time, not just frames.
        const bool ended = testsupport::StepUntil(player, [&] { return !handle.IsRunning(); });
        ASSERT_TRUE(ended) << "the load never ended";
    }

    datatest::TempFolder temp;
    datatest::ConsoleCapture console;
};

class AndroidKeywordMap : public KeywordMapTest {
protected:
    engine::Player player{engine::PlayerSettings{.dataPath = temp / "install", .persistentDataPath = temp / "persistent"}};
};

TEST_F(AndroidKeywordMap, UsageExample) {
    EXPECT_EQ(KeywordEncryption::GetValue("Arena"), "Arena") << "a name without an entry maps to itself";
    WriteMap("Arena|a7f3\n");
    Load(player);
    EXPECT_EQ(KeywordEncryption::GetValue("Arena"), "a7f3");
    EXPECT_EQ(KeywordEncryption::FilePath(), "jar:file://" + (temp / "install") + "!/assets/Android/buildpackege");
}

TEST_F(AndroidKeywordMap, OnlyLinesWithExactlyOneBarAreEntries) {
    WriteMap("a|b|c\n"
             "nobar\n"
             "k1|v1\r\n"
             " k2|v2\n"
             "dup|first\n"
             "dup|second\n"
             "  padded  |  value with spaces \t\n"
             "|empty key\n"
             "last|no line feed");
    Load(player);
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"a", "a"}, Case{"a|b|c", "a|b|c"}, Case{"nobar", "nobar"}, Case{"k1", "v1"},
                          Case{" k2", "v2"}, Case{"k2", "k2"}, Case{"dup", "first"},
                          Case{"  padded  ", "value with spaces"}, Case{"", "empty key"}, Case{"last", "no line feed"}})
        EXPECT_EQ(KeywordEncryption::GetValue(c.key), c.value) << "key \"" << c.key << "\"";
}

TEST_F(AndroidKeywordMap, ARepeatedLoadAddsOnlyNewKeys) {
    WriteMap("a|1\n");
    Load(player);
    WriteMap("a|2\nb|3\n");
    Load(player);
    EXPECT_EQ(KeywordEncryption::GetValue("a"), "1");
    EXPECT_EQ(KeywordEncryption::GetValue("b"), "3");
}

TEST_F(AndroidKeywordMap, AMissingFileIsLoggedAndChangesNothing) {
    WriteMap("a|1\n");
    Load(player);
    fs::remove(MapFile());
    Load(player);
    EXPECT_EQ(KeywordEncryption::GetValue("a"), "1");
    EXPECT_TRUE(console.Has(engine::LogType::Log, "关键字：File not found"));
}

TEST_F(AndroidKeywordMap, ADamagedFileEndsTheLoadAndChangesNothing) {
    WriteMap("a|1\n");
    Load(player);
    datatest::WriteBytes(MapFile(), datatest::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04});
    Load(player);
    EXPECT_EQ(KeywordEncryption::GetValue("a"), "1");
    EXPECT_TRUE(console.HasError("关键字："));
}

TEST_F(KeywordMapTest, OtherPlatformsReadTheStreamingFolderAsAFile) {
    engine::Player player{engine::PlayerSettings{.platform = engine::RuntimePlatform::LinuxPlayer,
                                                 .dataPath = temp / "install",
                                                 .persistentDataPath = temp / "persistent"}};
    WriteMap("Arena|a7f3\n");
    Load(player);
    EXPECT_EQ(KeywordEncryption::FilePath(), temp / "install/StreamingAssets/Android/buildpackege");
    EXPECT_EQ(KeywordEncryption::GetValue("Arena"), "a7f3");
}

} // namespace
} // namespace GameFramework
