// The short sounds the platform's sound pool plays: on the content the build wrote, a real boot
// on either back end hands the pool files it can read, and the arena program runs without a
// warning about them.
#include "framework/data/AppSetting.h"
#include "framework/effects_audio/AudioManager.h"
#include "platform/android/AndroidApp.h"
#include "sdk/tools/SDKToolManager.h"
#include "tests/apps/ArenaProgram.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Arena {
namespace {

struct OnceRow {
    int id;
    const char* classicPath;
    const char* packagePath;
};
/// Rows of the audio table whose clips live under "Audio/Once/", with the file each back end
/// hands the pool.
const OnceRow kOnceRows[] = {
    {113, "Android/Arena/audio/once/Click.ogg", "Android/ResPackage/DefaultPackage/audio/onceraw/click.ogg"},
    {114, "Android/Arena/audio/once/Close.ogg", "Android/ResPackage/DefaultPackage/audio/onceraw/close.ogg"},
    {164, "Android/Arena/audio/once/Coin.wav", "Android/ResPackage/DefaultPackage/audio/onceraw/coin.wav"},
    {166, "Android/Arena/audio/once/Coin.wav", "Android/ResPackage/DefaultPackage/audio/onceraw/coin.wav"},
};

class ArenaOnceSoundsTest : public ArenaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArenaOnceSoundsTest, ARealBootPreloadsTheShortSoundsIntoTheSoundPool) {
    platform::android::NativeSoundPool& pool = platform::android::AndroidApp::Instance().SoundPool();
    pool.End();
    GameFramework::AppSetting::UseNewRes = GetParam();
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    for (const OnceRow& row : kOnceRows) {
        SCOPED_TRACE(row.id);
        const std::string path = GameFramework::AudioManager::Instance()->GetAndroidAudioID(row.id);
        EXPECT_EQ(path, GetParam() ? row.packagePath : row.classicPath);
        EXPECT_TRUE(pool.Has(path));
        const int voice = pool.Play(path, false, 1.0f, 0.0f, 1.0f);
        EXPECT_GT(voice, 0);
        pool.Stop(voice);
    }
    EXPECT_EQ(capture->Count("NativeSoundPool: cannot read"), 0);
    EXPECT_EQ(capture->Count("Not found element in patch manifest : audio/once/"), 0);
    EXPECT_EQ(capture->Count("no bundle holds the location 'audio/onceraw/"), 0);
    pool.End();
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaOnceSoundsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

class ArenaOnceSoundsProgramTest : public ::testing::TestWithParam<bool> {};

TEST_P(ArenaOnceSoundsProgramTest, AMatchLogsNoWarningAboutTheShortSounds) {
    const ArenaInstall install(GetParam() ? "once-sounds-package" : "once-sounds-classic", Content::Shared);
    std::vector<std::string> args{"--matches", "1"};
    if (GetParam()) args.push_back("--use-new-res");
    const ArenaInstall::Outcome run = install.Run(args);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The boot got as far as handing the pool its files.
    EXPECT_NE(run.output.find("开始预加载音频"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Not found element in patch manifest"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no bundle holds the location"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("NativeSoundPool"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaOnceSoundsProgramTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
