// The Android side's stand-in: class and field lookups, method calls, and the activity's
// streaming-assets existence check.
#include "engine/player/Player.h"
#include "platform/android/EngineActivity.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace platform::android;

// Each test gets its own data folder and a player whose settings point into it. The player is
// optional because it can be built only once the folder and its path exist.
class EngineActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep both parallel runs and neighbouring tests apart.
        m_data = fs::temp_directory_path() / ("gf-android-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run with the same process id would otherwise still be there.
        fs::remove_all(m_data);
        fs::create_directories(m_data / "StreamingAssets" / "Android");
        std::ofstream(m_data / "StreamingAssets" / "Android" / "a.txt") << "a";
        // This file really exists beside the streaming folder, so a path that climbs out is
        // refused for where it leads and not because nothing is there.
        std::ofstream(m_data / "outside.txt") << "outside";
        engine::PlayerSettings settings;
        settings.dataPath = m_data.string();
        settings.persistentDataPath = (m_data / "persistent").string();
        m_player.emplace(settings);
    }
    void TearDown() override {
        // The player goes first, so that it no longer uses the folder when that is removed.
        m_player.reset();
        std::error_code ignored;
        fs::remove_all(m_data, ignored);
    }

    fs::path m_data;
    std::optional<engine::Player> m_player;
};

TEST_F(EngineActivityTest, UsageTheCurrentActivityAnswersCheckAssetExist) {
    JavaClass activityClass{std::string(EngineActivity::ClassName)};
    auto activity = activityClass.GetStaticObject(std::string(EngineActivity::CurrentActivityField));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity, EngineActivity::Current()) << "one activity for the process";
    // The activity is shared by the process and may have been called before, so the count is
    // compared with its earlier value instead of with 1.
    const int before = activity->CallCount("CheckAssetExist");
    EXPECT_TRUE(activity->Call<bool>("CheckAssetExist", std::string("Android/a.txt")));
    EXPECT_EQ(activity->CallCount("CheckAssetExist"), before + 1);
}

struct PathCase {
    const char* path;
    bool exists;
};

TEST_F(EngineActivityTest, OnlyFilesBelowTheStreamingFolderExist) {
    // The string is kept in a variable because the table below holds only a pointer into it.
    const std::string absolute = (m_data / "StreamingAssets" / "Android" / "a.txt").string();
    // A folder and an empty path do not count as files. "Android/../../outside.txt" climbs from
    // Android past StreamingAssets to the data folder, where the file exists, and is still
    // refused. So is an absolute path, even to a file that would be found by its relative one.
    for (const PathCase& c : {PathCase{"Android/a.txt", true}, PathCase{"Android/b.txt", false}, PathCase{"Android", false},
                              PathCase{"", false}, PathCase{"../outside.txt", false}, PathCase{"Android/../../outside.txt", false},
                              PathCase{absolute.c_str(), false}}) {
        EXPECT_EQ(EngineActivity::CheckAssetExist(c.path), c.exists) << c.path;
    }
}

TEST_F(EngineActivityTest, UnknownClassesFieldsMethodsAndWrongTypesThrow) {
    EXPECT_THROW(JavaClass("com.example.Nothing"), JavaException);
    JavaClass activityClass{std::string(EngineActivity::ClassName)};
    EXPECT_THROW(activityClass.GetStaticObject("nothing"), JavaException);
    auto activity = EngineActivity::Current();
    EXPECT_THROW(activity->Call<bool>("NoSuchMethod"), JavaException);
    // The method and the asset both exist, so only the requested result type can be the cause. The
    // next call gets the result type right and the argument wrong.
    EXPECT_THROW(activity->Call<std::string>("CheckAssetExist", std::string("Android/a.txt")), JavaException);
    EXPECT_THROW(activity->Call<bool>("CheckAssetExist", 3), JavaException);
}

} // namespace
