// The local folder layout (GamePath), the application settings' derived paths and switches,
// and the project-settings load from streaming assets through a web request.

#include "framework/data/AppSetting.h"
#include "framework/data/GamePath.h"
#include "framework/data/KeywordEncryption.h"
#include "framework/data/ProjectSetting.h"
#include "framework/kernel/CLog.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;

/// Resets the process-wide settings around each test and owns a temporary install folder.
class PathTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        // The player ends before the settings are reset, so nothing it still runs can work on
        // freshly reset state.
        player.reset();
        ResetAll();
    }
    // All of this state is static and outlives a test. A game name left over from one test, for
    // example, would decide the folders of the next.
    static void ResetAll() {
        GamePath::Reset();
        // The source may be a lambda holding a reference to a test's local variable, which must
        // not be called after that test has ended.
        GamePath::SetUserIdSource(nullptr);
        AppSetting::Reset();
        KeywordEncryption::Reset();
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        // Many tests look for lines in the captured console, so logging has to be on.
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
    }

    // Replaces a running player, so one test can go through several platforms. The persistent
    // folder is the same for all of them.
    void StartPlayer(engine::RuntimePlatform platform, const std::string& dataPath) {
        player.reset();
        player.emplace(engine::PlayerSettings{
            .platform = platform, .dataPath = dataPath, .persistentDataPath = temp / "persistent"});
    }
    void StartPlayer(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        StartPlayer(platform, temp / "install");
    }

    /// Runs one project-settings load to its end; the file is read on a worker thread, so each
    /// frame gets a little real time.
    void RunLoad() {
        // The host object lives in the running player, so StartPlayer has to come before this
        // call.
        engine::GameObject* hostObject = engine::GameObject::Create("SettingsHost");
        auto* host = hostObject->AddComponent<engine::Behaviour>();
        const engine::RoutineHandle handle = host->StartRoutine(AppSetting::LoadProjectSetting());
        testsupport::StepUntil(*player, [&] { return !handle.IsRunning(); });
        // An ASSERT in a helper leaves only the helper. The calling test goes on, and its own
        // checks then fail as well.
        ASSERT_FALSE(handle.IsRunning()) << "the load never ended";
    }
    void WriteProjectSetting(const std::string& text) const {
        // The file lies in this plain folder for every platform, even when the address used to
        // read it has the Android "jar:" form.
        datatest::WriteText(temp.Path() / "install/StreamingAssets/ProjectSetting.json", text);
    }

    // Declared before the player, so it is destroyed after it and the folder exists for as long as
    // the player runs.
    datatest::TempFolder temp;
    datatest::ConsoleCapture console;
    // Empty until a test calls StartPlayer, since each test picks its own platform and data
    // folder.
    std::optional<engine::Player> player;
};

// ---- GamePath ------------------------------------------------------------------------------

using GamePathTest = PathTest;

TEST_F(GamePathTest, UsageFixedLayoutAtFirstUseThenTheGameFolders) {
    StartPlayer();
    const std::string root = temp / "persistent/LocalFile/";

    // The first use builds the fixed layout from the player's paths, so a player has to be running
    // by now.
    GamePath& path = GamePath::Instance();
    EXPECT_TRUE(path.IsInitialised());
    EXPECT_EQ(path.RootPath(), root);
    EXPECT_EQ(path.LogPath(), root + "Log/");
    EXPECT_EQ(path.UserDataPath(), root + "UserData/");
    EXPECT_EQ(path.StreamingAssetsPath(), "jar:file://" + (temp / "install") + "!/assets");
    EXPECT_EQ(GamePath::PlatformFolder(), "Android");
    // Nothing but the first access to the instance has created these folders.
    for (const char* folder : {"", "Log/", "UserData/", "AssetsData/"})
        EXPECT_TRUE(fs::is_directory(root + folder)) << folder;
    // Paths that depend on the game stay empty until FindMineGamePath has run with a game name
    // set.
    EXPECT_EQ(path.MineGameDataBasePath(), "");
    EXPECT_EQ(path.MineGameDataPath(), "");
    EXPECT_EQ(path.PatchMainfestPath(), "");
    EXPECT_EQ(path.PatchAseetsPath(), "");

    // The name must be set before the call below, which builds the game's paths from it and
    // creates their folders.
    AppSetting::MineGameName = "Arena";
    GamePath::FindMineGamePath();

    EXPECT_EQ(path.MineGameDataBasePath(), root + "Arena/");
    EXPECT_EQ(path.MineGameDataPath(), root + "Arena/") << "without a user the user folder is the game's";
    EXPECT_EQ(path.PatchMainfestPath(), root + "AssetsData/Arena/");
    EXPECT_EQ(path.PatchAseetsPath(), root + "AssetsData/Arena/Data/");
    for (const std::string& folder : {path.MineGameDataBasePath(), path.PatchMainfestPath(), path.PatchAseetsPath()})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    // The instance is updated in place, so a reference taken before FindMineGamePath shows the new
    // paths.
    EXPECT_EQ(&GamePath::Instance(), &path);
}

TEST_F(GamePathTest, UserFolderFollowsTheUserOnlyWhenRecomputed) {
    StartPlayer();
    AppSetting::MineGameName = "Arena";
    std::string userId = "u42";
    // The lambda reads the variable on each call, so changing it later acts like a change of user
    // without installing a new source.
    GamePath::SetUserIdSource([&] { return userId; });
    GamePath::FindMineGamePath();
    const std::string base = temp / "persistent/LocalFile/Arena/";
    EXPECT_EQ(GamePath::Instance().MineGameDataPath(), base + "u42/");
    EXPECT_TRUE(fs::is_directory(base + "u42/"));

    userId = "u43";
    EXPECT_EQ(GamePath::Instance().MineGameDataPath(), base + "u42/") << "nothing recomputed yet";
    // Only the path is recomputed. Code about to write there must create the folder itself,
    // whereas FindMineGamePath above did both.
    GamePath::ReshMineGameDataPath();
    EXPECT_EQ(GamePath::Instance().MineGameDataPath(), base + "u43/");
    EXPECT_FALSE(fs::exists(base + "u43/")) << "recomputing creates nothing";
}

TEST_F(GamePathTest, BaseFolderAndStreamingAssetsByPlatform) {
    const std::string install = temp / "install";
    // On desktop and in the editors the root lies beside the data folder: for "install" in the
    // temporary folder it is "LocalFile" in that same folder.
    const std::string beside = temp.Path().string() + "/LocalFile/";
    // The two phone platforms keep their data below the persistent folder instead.
    const std::string phone = temp / "persistent/LocalFile/";
    struct Case {
        engine::RuntimePlatform platform;
        std::string root;
        std::string streaming;
    };
    const std::vector<Case> cases{
        {engine::RuntimePlatform::Android, phone, "jar:file://" + install + "!/assets"},
        {engine::RuntimePlatform::IPhonePlayer, phone, "file://" + install + "/Raw"},
        {engine::RuntimePlatform::WindowsEditor, beside, install + "/StreamingAssets"},
        {engine::RuntimePlatform::OSXEditor, beside, install + "/StreamingAssets"},
        {engine::RuntimePlatform::OSXPlayer, beside, install + "/StreamingAssets"},
        {engine::RuntimePlatform::WindowsPlayer, beside, "file://" + install + "/StreamingAssets"},
        {engine::RuntimePlatform::LinuxPlayer, beside, install + "/StreamingAssets"},
    };
    for (const Case& c : cases) {
        // Adds the platform's number to failure messages, since all cases run in one test.
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Without this reset the instance would keep the paths of the previous platform. Reset and
        // new player must both come before the next access.
        GamePath::Reset();
        StartPlayer(c.platform);
        EXPECT_EQ(GamePath::Instance().RootPath(), c.root);
        EXPECT_EQ(GamePath::Instance().StreamingAssetsPath(), c.streaming);
        EXPECT_TRUE(fs::is_directory(c.root + "AssetsData/"));
    }
}

TEST_F(GamePathTest, CreateUserFolderNeedsAnId) {
    StartPlayer();
    AppSetting::MineGameName = "Arena";
    const std::string game = temp / "persistent/LocalFile/Arena/";

    // The instance has not been used yet, so the call has to work from the game name and player
    // alone.
    GamePath::CreateUserFolder("");
    // An empty id is only noted as an ordinary log line, while an id that cannot be a folder name
    // is logged as an error.
    EXPECT_TRUE(console.Has(engine::LogType::Log, "创建用户文件夹失败，用户ID为空"));
    EXPECT_FALSE(fs::exists(game)) << "an empty id creates nothing";

    GamePath::CreateUserFolder("7001");
    // The game folder above was missing too and is created along the way.
    EXPECT_TRUE(fs::is_directory(game + "7001/"));
}

TEST_F(GamePathTest, CreateUserFolderRefusesAnIdThatLeadsOutOfTheGameFolder) {
    StartPlayer();
    AppSetting::MineGameName = "Arena";
    const fs::path local = temp / "persistent/LocalFile";
    // From "LocalFile/Arena", "a/../../b" would end in "LocalFile/b", and "." would be the game
    // folder itself. "x/y" stays inside but is two levels, and a backslash separates folders on
    // some platforms. An id must be exactly one folder name.
    for (const char* id : {"../..", "..", "a/../../b", "x/y", "back\\slash", "."}) {
        GamePath::CreateUserFolder(id);
        EXPECT_TRUE(console.Has(engine::LogType::Error, std::string("创建用户文件夹失败，用户ID不能作为文件夹名：[") + id + "]")) << id;
    }
    // Even the game folder is absent, so the id is checked before anything is created.
    EXPECT_FALSE(fs::exists(local / "Arena")) << "no folder for any refused id";
    EXPECT_FALSE(fs::exists(temp / "b"));
    EXPECT_FALSE(fs::exists(local / "Arena/x"));
}

TEST_F(GamePathTest, XcodePathIsEmptyOffIos) {
    StartPlayer();
    // The log line speaks of null, but the caller receives an empty string.
    EXPECT_EQ(GamePath::GetXcodeIosPath(), "");
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "当前平台不是IOS，此方法返回null"));
}

TEST_F(GamePathTest, AFileInTheWayOfAFolderReachesTheCallerAndNothingIsHalfBuilt) {
    StartPlayer();
    datatest::WriteText(temp.Path() / "persistent/LocalFile/Log", "not a folder");
    // The error passes through to the first caller. The instance must not count as built
    // afterwards, or later callers would get paths whose folders are missing.
    EXPECT_THROW(GamePath::Instance(), fs::filesystem_error);

    fs::remove(temp.Path() / "persistent/LocalFile/Log");
    // The next access starts again from the beginning and succeeds without a reset in between.
    EXPECT_TRUE(GamePath::Instance().IsInitialised());
    EXPECT_TRUE(fs::is_directory(temp / "persistent/LocalFile/Log/"));
}

// ---- AppSetting ----------------------------------------------------------------------------

using AppSettingTest = PathTest;

TEST_F(AppSettingTest, GameNameFallsBackToTheFolderHoldingTheDataFolder) {
    // The name comes from the parent of the data folder: "Shooter/Game_Data" gives "Shooter".
    StartPlayer(engine::RuntimePlatform::Android, temp / "Shooter/Game_Data");
    EXPECT_EQ(AppSetting::GetMineGameName(), "Shooter");
    EXPECT_EQ(AppSetting::MineGameName, "Shooter") << "the fallback is stored";

    // A name that is already set wins over the one derived from the data folder.
    AppSetting::MineGameName = "Arena";
    EXPECT_EQ(AppSetting::GetMineGameName(), "Arena");
}

TEST_F(AppSettingTest, DerivedPathsUseThePlatformFolderAndTheGamesKeywordFolder) {
    StartPlayer();
    AppSetting::MineGameName = "Arena";
    const std::string install = temp / "install";
    const std::string persistent = temp / "persistent";

    // A closing slash is added, so callers can append a file name directly.
    EXPECT_EQ(AppSetting::DataPath(), install + "/");
    EXPECT_EQ(AppSetting::PersistentDataPath(), persistent + "/Android/");
    EXPECT_EQ(AppSetting::PersistentDataURL(), "file:///" + persistent + "/Android/");
    // Made up of the platform's streaming address, the platform folder and the game's folder, in
    // that order.
    EXPECT_EQ(AppSetting::StreamingAssetsPath(), "jar:file://" + install + "!/assets/Android/Arena/")
        << "without the keyword map the game's name is its folder";
    // Outside the web mini-game resource mode all three address the same place. The remote root in
    // that mode changes the last two.
    EXPECT_EQ(AppSetting::StreamingAssetsURL(), AppSetting::StreamingAssetsPath());
    EXPECT_EQ(AppSetting::ABStreamingAssetsPath(), AppSetting::StreamingAssetsPath());
    // Based on the working directory of the process, not on any path of the player.
    EXPECT_EQ(AppSetting::ExportResBaseDir(), fs::current_path().string() + "/ProtoConfig/Product/AssetBundles/");
}

// No player is started: these values come from the reset alone, which must restore every one of
// them.
TEST_F(AppSettingTest, DefaultsAsAtProcessStart) {
    EXPECT_FALSE(AppSetting::UseNewRes);
    EXPECT_EQ(AppSetting::EPlatformType, EReleasePlatform::None);
    EXPECT_EQ(AppSetting::mineGameModel, MineGameModel::None);
    EXPECT_EQ(AppSetting::mineGameModelName, "None");
    EXPECT_TRUE(AppSetting::isHeightCtrWidthFixedWidth);
    EXPECT_FALSE(AppSetting::IsIgnoreSDK);
    EXPECT_FALSE(AppSetting::PSetting.has_value());
    EXPECT_FALSE(AppSetting::IsProjectSettingLoaded());
    EXPECT_EQ(AppSetting::ExtName, ".pakx");
    EXPECT_EQ(AppSetting::BundleOffset, 512);
}

TEST_F(AppSettingTest, WebMiniGameResourceModeUsesTheRemoteRootAndLogsOnce) {
    StartPlayer();
    AppSetting::MineGameName = "Arena";
    // The release platform and the remote root are both set before the mode is first read, because
    // that first read decides whether the log line is written.
    AppSetting::EPlatformType = EReleasePlatform::RPWebGL_DY;
    AppSetting::Webgl_dy_RemoteURL = "https://cdn.example.test/res";

    // The platform and game folders are appended to the remote root just as they are to the local
    // one.
    EXPECT_EQ(AppSetting::StreamingAssetsURL(), "https://cdn.example.test/res/Android/Arena/");
    EXPECT_EQ(AppSetting::ABStreamingAssetsPath(), "https://cdn.example.test/res/Android/Arena/");
    EXPECT_TRUE(AppSetting::IsXYXNativeMode());
    EXPECT_TRUE(AppSetting::IsXYXNativeMode());
    EXPECT_TRUE(console.Has(engine::LogType::Log, "抖音Native模式，资源选择放在云存储"));
    EXPECT_TRUE(console.Has(engine::LogType::Log, "启动抖音Native模式,SDK接口将转入小游戏DYISDK"));
}

TEST_F(AppSettingTest, ResourceModeReadFirstWhileOffNeverLogs) {
    StartPlayer();
    // This read with the mode off uses up the one chance to log. The mode itself is evaluated anew
    // each time, so it is true below once platform and root are set, but the line no longer
    // appears.
    EXPECT_FALSE(AppSetting::IsDYResMode_Web());
    AppSetting::EPlatformType = EReleasePlatform::RPWebGL_DY;
    AppSetting::Webgl_dy_RemoteURL = "https://cdn.example.test/res";
    EXPECT_TRUE(AppSetting::IsDYResMode_Web());
    EXPECT_FALSE(console.Has(engine::LogType::Log, "抖音Native模式，资源选择放在云存储"));
}

// ---- Project settings ----------------------------------------------------------------------

struct LangCase {
    const char* name;
    int defaultLang;
    int langLibrary;
    bool accepted;
    const char* log;  ///< the line a refusal writes
};
// GoogleTest finds this overload by the argument's namespace and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const LangCase& c, std::ostream* os) { *os << c.name; }

class VerifyLangValueTest : public PathTest, public ::testing::WithParamInterface<LangCase> {};

TEST_P(VerifyLangValueTest, AcceptsOnlyKnownLanguagesAndLibraries) {
    const LangCase& c = GetParam();
    ProjectSetting setting;
    // A valid pair is accepted first, giving ZH_TW and the libraries ZH_CN and ZH_TW. A later
    // refusal can then be seen to leave exactly these typed values in place.
    setting.defaultLang = 1;
    setting.langLibrary = 3;
    ASSERT_TRUE(setting.VerifyLangValue());

    // These are the raw numbers as loaded. The typed values behind DefaultLang() and LangLibrary()
    // change only when VerifyLangValue accepts both.
    setting.defaultLang = c.defaultLang;
    setting.langLibrary = c.langLibrary;
    EXPECT_EQ(setting.VerifyLangValue(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(setting.DefaultLang(), static_cast<ELangType>(c.defaultLang));
        // The cast through unsigned turns -1 into a value with all bits set, which stands for all
        // libraries.
        EXPECT_EQ(setting.LangLibrary(), static_cast<LocalELangLibrary>(static_cast<unsigned>(c.langLibrary)));
    } else {
        EXPECT_TRUE(console.Has(engine::LogType::Log, c.log)) << c.log;
        EXPECT_EQ(setting.DefaultLang(), ELangType::ZH_TW) << "a refusal keeps the previous values";
        EXPECT_EQ(setting.LangLibrary(), LocalELangLibrary::ZH_CN | LocalELangLibrary::ZH_TW);
    }
}

// Languages 0 to 14 are accepted. The comparison is unsigned, so -1 becomes 4294967295 and is
// refused like 15. Libraries may be -1 or 1 to 32766, so 0, -2 and 32767 are refused, and only the
// library message names the value.
INSTANTIATE_TEST_SUITE_P(
    ProjectSetting, VerifyLangValueTest,
    ::testing::Values(LangCase{"LastLanguage", 14, 5, true, ""}, LangCase{"FirstLanguage", 0, 1, true, ""},
                      LangCase{"LanguageBeyondTheFirstFifteen", 15, 5, false, "DefaultLang格式错误"},
                      LangCase{"NegativeLanguageIsHugeUnsigned", -1, 5, false, "DefaultLang格式错误"},
                      LangCase{"AllLibraries", 2, -1, true, ""}, LangCase{"LargestLibrary", 2, 32766, true, ""},
                      LangCase{"NoLibrary", 2, 0, false, "LangLibrary格式错误0"},
                      LangCase{"LibraryTooLarge", 2, 32767, false, "LangLibrary格式错误32767"},
                      LangCase{"LibraryBelowAll", 2, -2, false, "LangLibrary格式错误-2"}),
    [](const ::testing::TestParamInfo<LangCase>& info) { return std::string(info.param.name); });

using ProjectSettingLoadTest = PathTest;

TEST_F(ProjectSettingLoadTest, UsageReadsTheFileThroughTheJarAddressOnAndroid) {
    StartPlayer(engine::RuntimePlatform::Android);
    // Keys the settings do not know, such as "other", are skipped without an error.
    WriteProjectSetting(R"({"defaultLang":2,"langLibrary":5,"other":"ignored"})");

    RunLoad();

    EXPECT_TRUE(AppSetting::IsProjectSettingLoaded());
    ASSERT_TRUE(AppSetting::PSetting.has_value());
    EXPECT_EQ(AppSetting::PSetting->defaultLang, 2);
    EXPECT_EQ(AppSetting::PSetting->langLibrary, 5);
    // The load stores only the raw numbers. The typed values are meaningful once this check has
    // accepted them.
    ASSERT_TRUE(AppSetting::PSetting->VerifyLangValue());
    EXPECT_EQ(AppSetting::PSetting->DefaultLang(), ELangType::EN);
    // The library number is a set of flags: 5 is 1 for ZH_CN plus 4 for EN.
    EXPECT_EQ(AppSetting::PSetting->LangLibrary(), LocalELangLibrary::ZH_CN | LocalELangLibrary::EN);
}

TEST_F(ProjectSettingLoadTest, ReadsThePlainFolderOnDesktop) {
    // The streaming address is a plain path here, so the web request also has to cope with an
    // address without a scheme.
    StartPlayer(engine::RuntimePlatform::LinuxPlayer);
    WriteProjectSetting(R"({"defaultLang":4,"langLibrary":-1})");

    RunLoad();

    ASSERT_TRUE(AppSetting::PSetting.has_value());
    EXPECT_EQ(AppSetting::PSetting->defaultLang, 4);
    EXPECT_EQ(AppSetting::PSetting->langLibrary, -1);
}

TEST_F(ProjectSettingLoadTest, AMissingFileWarnsAndTheLoadIsNotRetried) {
    StartPlayer();
    RunLoad();
    // The flag says that a load has been tried, not that it worked. Whether settings exist is told
    // by PSetting alone.
    EXPECT_TRUE(AppSetting::IsProjectSettingLoaded());
    EXPECT_FALSE(AppSetting::PSetting.has_value());
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "工程设置：File not found"));

    // The file is valid now, so a second load that really ran would fill the settings and fail the
    // last check.
    WriteProjectSetting(R"({"defaultLang":2,"langLibrary":5})");
    engine::GameObject* hostObject = engine::GameObject::Create("SecondHost");
    auto* host = hostObject->AddComponent<engine::Behaviour>();
    const engine::RoutineHandle second = host->StartRoutine(AppSetting::LoadProjectSetting());
    // The routine finishes inside StartRoutine, before any frame has run.
    EXPECT_FALSE(second.IsRunning()) << "a second run ends at once";
    player->Step();
    EXPECT_FALSE(AppSetting::PSetting.has_value());
}

// Each text breaks the load in another way: no JSON, the wrong outer type, a wrong member type, a
// number out of range, and no content at all.
TEST_F(ProjectSettingLoadTest, ABrokenFileIsReportedAndKeepsTheSettings) {
    const std::vector<std::pair<const char*, const char*>> broken{
        {"NotJson", "defaultLang=2"},
        {"Array", "[2,5]"},
        {"TextForANumber", R"({"defaultLang":"two","langLibrary":5})"},
        {"NumberBeyond32Bits", R"({"defaultLang":4294967296,"langLibrary":5})"},
        {"Empty", ""},
    };
    for (const auto& [name, text] : broken) {
        SCOPED_TRACE(name);
        // Clears the loaded flag, without which the load would end at once from the second round
        // on. It also clears PSetting, so it has to come before the earlier settings are stored.
        AppSetting::Reset();
        StartPlayer();
        ProjectSetting earlier;
        // A recognisable value that none of the broken texts contains, so its survival shows that
        // nothing was half applied.
        earlier.defaultLang = 1;
        AppSetting::PSetting = earlier;
        WriteProjectSetting(text);
        // The console spans all rounds, so a message from an earlier one would satisfy HasError.
        // The count proves that this round wrote exactly one error.
        const int errorsBefore = console.ErrorCount();

        RunLoad();

        // A broken file counts as loaded as well, just like a missing one, so it is not read
        // again.
        EXPECT_TRUE(AppSetting::IsProjectSettingLoaded());
        ASSERT_TRUE(AppSetting::PSetting.has_value());
        EXPECT_EQ(AppSetting::PSetting->defaultLang, 1);
        EXPECT_EQ(console.ErrorCount(), errorsBefore + 1);
        EXPECT_TRUE(console.HasError("工程设置：ProjectSetting.json无法读取"));
    }
}

} // namespace
} // namespace GameFramework
