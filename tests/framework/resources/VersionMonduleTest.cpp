/*
 * Tests how the bundle index is found, read over frames and turned into bundle services when the
 * game starts. A test starts a player on some platform, writes an index where that delivery mode
 * expects it, calls Init and steps until the completion callback has run or a start-up failure is
 * reported. The installed services and the cache per game name are static and outlive a module, so
 * the fixture resets them before and after each test. Settings such as UseNewRes or IsReleaseAB
 * have to be set before Init, which chooses the way to read from them.
 */
#include "framework/resources/VersionMondule.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/AssetPackBundleServices.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

constexpr const char* kGameName = "Arena";
// A header line, then one bundle per line. In the first row "ui/a.pakx" is the bundle name, "0a1b"
// the file it is stored in and the last field, 7, the version. The second row has no version field
// and still counts as listed.
constexpr const char* kIndex = "3|v1|x\nui/a.pakx|0a1b|m1|120|7\nsnd/b.ogg|9z|m2|5";
constexpr const char* kCompleteLog = "初始化VersionMondule完成";

// Keeps an install folder beside the persistent folder and counts completions. The counter belongs
// to the test and not to a module, so it runs on when a test makes a second module.
class VersionMonduleTest : public frameworktest::FrameworkTest {
protected:
    // Services left over from an earlier test would let Init finish from the cache without reading
    // anything, so they are dropped first. The index folder is created here because opening a file
    // for writing does not create its directories.
    void SetUp() override {
        FrameworkTest::SetUp();
        VersionMondule::ResetServices();
        installFolder = persistentFolder.string() + "-install";
        std::filesystem::remove_all(installFolder);
        std::filesystem::create_directories(IndexFolder());
        AppSetting::MineGameName = kGameName;
    }

    // The module goes first, while the player and settings it works with still exist. The error
    // code overload keeps a failed clean-up from throwing out of the teardown.
    void TearDown() override {
        module.reset();
        VersionMondule::ResetServices();
        FrameworkTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(installFolder, ignored);
    }

    /// The game's streaming folder inside the install folder, as the module reads it.
    std::filesystem::path IndexFolder() const {
        return installFolder / "StreamingAssets" / AppSetting::PlatformName / kGameName;
    }

    // The temporary stream closes at the end of the statement, so the file is completely written
    // before Init can read it.
    void WriteIndex(const std::string& text) const { std::ofstream(IndexFolder() / "ABFiles.txt", std::ios::binary) << text; }

    void StartOn(engine::RuntimePlatform platform) {
        StartPlayer(engine::PlayerSettings{.platform = platform, .dataPath = installFolder.string()});
    }

    /// A fresh module whose completions are counted.
    void MakeModule() {
        // Replaces and destroys any previous module. The callback has to be set before Init, which
        // may already complete inside the call.
        module = std::make_unique<VersionMondule>();
        module->initCallback = [this] { ++completions; };
    }

    /// Steps with a real pause per frame (the index arrives from a worker thread) until the
    /// module has completed `expected` times; bounded, so a module that never completes fails.
    bool StepUntilCompleted(int expected) {
        // Stepping stops at "at least", but the result demands equality, so a module that
        // completes more often than expected fails as well.
        testsupport::StepUntil(*player, [&] { return completions >= expected; });
        return completions == expected;
    }
    /// Steps frames (the index arrives from a worker thread) until a start-up failure is reported.
    bool StepUntilFailed() { return testsupport::StepUntil(*player, [] { return StartupFailure::HasFailed(); }); }

    std::filesystem::path installFolder;
    std::unique_ptr<VersionMondule> module;
    int completions = 0;
};

// One row of the index test: the platform to start on and how the address of its streaming folder
// has to begin.
struct PlatformCase {
    const char* name;
    engine::RuntimePlatform platform;
    const char* addressStart;  ///< how the streaming folder is addressed on that platform
};

class VersionMonduleIndexTest : public VersionMonduleTest, public ::testing::WithParamInterface<PlatformCase> {};

// The normal path: Init only starts the read, and later frames build the services, install them
// and complete. The same index has to work from a plain folder and from an address inside an
// Android package.
TEST_P(VersionMonduleIndexTest, ReadsTheStreamingIndexAndInstallsServicesOverIt) {
    StartOn(GetParam().platform);
    WriteIndex(kIndex);
    MakeModule();

    module->Init({});
    EXPECT_FALSE(module->isInit) << "the index is read over frames";
    ASSERT_TRUE(StepUntilCompleted(1));

    EXPECT_TRUE(module->isInit);
    EXPECT_TRUE(AppSetting::StreamingAssetsURL().starts_with(GetParam().addressStart)) << AppSetting::StreamingAssetsURL();
    EXPECT_EQ(capture->Count("StreamingABFiles" + AppSetting::StreamingAssetsURL() + "ABFiles.txt"), 1);
    // This line belongs to the plain text index; with IsReleaseAB set, another line is logged in
    // its place.
    EXPECT_EQ(capture->Count("ABFileStreaming测试："), 1);
    EXPECT_EQ(capture->Count(kCompleteLog), 1);

    const std::shared_ptr<IBundleServices> installed = VersionMondule::InstalledBundleServices();
    ASSERT_NE(installed, nullptr);
    // The static slot, the module and the cache entry all hold the same object, not copies of it.
    EXPECT_EQ(installed, module->Services());
    EXPECT_EQ(VersionMondule::CachedServices(kGameName), module->Services());
    const BundleAssetInfo info = installed->GetAssetBundleInfo("ui/a.pakx");
    // The path is built from the file field of the row and not from the bundle name: "ui/a.pakx"
    // is found as "0a1b" in the streaming folder.
    EXPECT_EQ(info.LocalPath, AppSetting::ABStreamingAssetsPath() + "0a1b");
    EXPECT_EQ(info.Version, 7);
    EXPECT_FALSE(info.IsEncrypAB);
    EXPECT_TRUE(installed->CheckHaveLocalAsset("snd/b.ogg"));
    EXPECT_FALSE(installed->CheckHaveLocalAsset("not/listed"));
}

// The generator turns the row's name into the test's suffix, such as ".../Android". Names
// therefore have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(VersionMondule, VersionMonduleIndexTest,
                         ::testing::Values(PlatformCase{"Android", engine::RuntimePlatform::Android, "jar:file://"},
                                           PlatformCase{"Desktop", engine::RuntimePlatform::LinuxPlayer, "/"}),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

// One row of the failure test. With writeIndex false no file is created at all, which is a
// different case from a file without content.
struct BrokenIndexCase {
    const char* name;
    bool writeIndex;
    const char* indexText;
    const char* expectedError;
};

class VersionMonduleBrokenIndexTest : public VersionMonduleTest, public ::testing::WithParamInterface<BrokenIndexCase> {};

// An unusable index must end the start-up: no completion, nothing installed or cached, and one
// error line that names both the reason and the index file.
TEST_P(VersionMonduleBrokenIndexTest, StopsTheChainWithOneErrorLineNamingTheIndex) {
    const BrokenIndexCase& param = GetParam();
    StartOn(engine::RuntimePlatform::Android);
    if (param.writeIndex) WriteIndex(param.indexText);
    MakeModule();

    module->Init({});
    // The result is not checked here; the ASSERT on HasFailed below does that, after the checks
    // that nothing completed.
    StepUntilFailed();

    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(completions, 0) << "the start-up chain stops here";
    ASSERT_TRUE(StartupFailure::HasFailed());
    EXPECT_NE(StartupFailure::Line().find(param.expectedError), std::string::npos) << StartupFailure::Line();
    EXPECT_NE(StartupFailure::Line().find("ABFiles.txt"), std::string::npos) << StartupFailure::Line();
    EXPECT_EQ(capture->Count(engine::LogType::Error, StartupFailure::Line()), 1);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), nullptr) << "nothing half-read is installed";
    EXPECT_EQ(VersionMondule::CachedServices(kGameName), nullptr);
    // Further frames show that the failure is final and no completion arrives late.
    player->Run(2);
    EXPECT_EQ(completions, 0);
}

// A file that can be read but yields no bundle is a failure too. "Corrupt" has lines without a
// usable row and "HeaderOnly" has no rows, and both end with the same message.
INSTANTIATE_TEST_SUITE_P(
    VersionMondule, VersionMonduleBrokenIndexTest,
    ::testing::Values(BrokenIndexCase{"Missing", false, "", "加载ABFileStreaming错误：File not found: "},
                      BrokenIndexCase{"Empty", true, "", "加载ABFileStreaming错误："},
                      BrokenIndexCase{"Corrupt", true, "not an index\n|||", "索引中没有可用的资源包"},
                      BrokenIndexCase{"HeaderOnly", true, "1|1.0.0|Arena\n", "索引中没有可用的资源包"}),
    [](const ::testing::TestParamInfo<BrokenIndexCase>& info) { return std::string(info.param.name); });

// Services are cached by game name in static storage, so they survive Shutdown and the module
// itself. A later module for the same game installs that object again.
TEST_F(VersionMonduleTest, SecondInitAfterShutdownInstallsTheCachedServicesWithoutARead) {
    StartOn(engine::RuntimePlatform::LinuxPlayer);
    WriteIndex(kIndex);
    MakeModule();
    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(1));
    const std::shared_ptr<StreamingBundleServices> first = module->Services();

    module->Shutdown();
    EXPECT_FALSE(module->isInit);
    // With the index deleted a second read could only fail, so completing proves that the cache
    // was used. Clearing the capture limits the log check below to the second start.
    std::filesystem::remove(IndexFolder() / "ABFiles.txt");
    capture->Clear();
    MakeModule();
    module->Init({});
    // The counter still holds the completion of the first module, so the second one brings it to
    // 2.
    ASSERT_TRUE(StepUntilCompleted(2));

    EXPECT_EQ(module->Services(), first);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), first);
    EXPECT_EQ(capture->Count("StreamingABFiles"), 0) << "no request for a cached game";
    EXPECT_TRUE(first->CheckHaveLocalAsset("ui/a.pakx"));
}

// Two cases in which Init completes before it returns: the package back end, which needs no index,
// and a module that is already initialised. The counts are therefore checked before any frame is
// stepped.
TEST_F(VersionMonduleTest, CompletesInTheCallWhenInitialisedOrOnThePackageBackEnd) {
    StartOn(engine::RuntimePlatform::Android);
    WriteIndex(kIndex);

    AppSetting::UseNewRes = true;
    MakeModule();
    module->Init({});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(module->isInit);

    // Already initialised: the callback again, at once, and nothing read.
    module->Init({});
    EXPECT_EQ(completions, 2);
    // These frames would let a read started by mistake finish and show up as an extra completion
    // or installed services.
    player->Run(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), nullptr);
    EXPECT_EQ(capture->Count("StreamingABFiles"), 0);
}

// ---- Asset packs, web mode, release index, cache ------------------------------------------

/// The platform side of a game delivered as an asset pack.
class PackSdk : public frameworktest::RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;
    // Disable means that the game is not delivered as a pack. Tests change both fields through
    // InstallPackSdk, and the overrides below give the same answer for whichever game is asked
    // about.
    GPAssetPackType packType = GPAssetPackType::Disable;
    std::string packPath;
    GPAssetPackType GetGameAssetType(const std::string&) override { return packType; }
    std::string GetGoogleAssetPath(const std::string&) override { return packPath; }
};

// Adds an SDK that reports a pack, and a way to write the enciphered index such a pack carries.
class VersionMonduleAssetPackTest : public VersionMonduleTest {
protected:
    // Has to run before Init, which asks the installed SDK for the pack type and folder. The SDK
    // writes its calls to the test's journal, where the toast check finds them.
    void InstallPackSdk(GPAssetPackType type, std::string path) {
        packSdk = std::make_shared<PackSdk>(&journal);
        packSdk->packType = type;
        packSdk->packPath = std::move(path);
        SdkServices::Install(packSdk);
    }
    static void WriteEnciphered(const std::filesystem::path& file, const std::string& text) {
        // Pack folders lie outside the index folder made in SetUp, so they have to be created
        // first.
        std::filesystem::create_directories(file.parent_path());
        DataCipher::SaveEncryptedText(file.string(), text);
    }
    std::shared_ptr<PackSdk> packSdk;
};

struct PackCase {
    const char* name;
    GPAssetPackType type;
    const char* readLog;  ///< the line naming the index read
};

class VersionMonduleLocalPackTest : public VersionMonduleAssetPackTest, public ::testing::WithParamInterface<PackCase> {};

// Covers packs whose index is already on the device. All three types end with pack services in the
// static slot, but an install-time pack is addressed inside the app while the others are read from
// a folder of their own.
TEST_P(VersionMonduleLocalPackTest, ReadsThePacksEncipheredIndexAndInstallsPackServices) {
    StartOn(engine::RuntimePlatform::Android);
    const bool installTime = GetParam().type == GPAssetPackType::InstallTime;
    // An install-time pack lies inside the app: its "assets" stands for the streaming assets.
    const std::filesystem::path folder =
        installTime ? installFolder / "StreamingAssets/packs/Arena" : installFolder / "downloaded/Arena";
    WriteEnciphered(folder / "ABFiles.txt", kIndex);
    // An install-time pack is named relative to the app, "assets/packs/Arena", and the module has
    // to map that to the streaming assets. The other types report the full path of their folder.
    InstallPackSdk(GetParam().type, installTime ? "assets/packs/Arena" : folder.string());
    MakeModule();

    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(1)) << StartupFailure::Line();

    EXPECT_TRUE(module->isInit);
    EXPECT_EQ(capture->Count("资源进行了谷歌资源分包"), 1);
    EXPECT_EQ(capture->Count(GetParam().readLog), 1);
    // The raw pointer stays usable after the returned shared pointer is gone, because the static
    // slot goes on holding the object.
    auto* pack = dynamic_cast<AssetPackBundleServices*>(VersionMondule::InstalledBundleServices().get());
    ASSERT_NE(pack, nullptr);
    const BundleAssetInfo info = pack->GetAssetBundleInfo("ui/a.pakx");
    EXPECT_EQ(info.Version, 7);
    EXPECT_EQ(info.isInApp, installTime) << "only an install-time pack lies inside the app";
    // The bundle beside the pack's index: inside the app at the address of its assets.
    const std::string expected = installTime ? "jar:file://" + installFolder.string() + "!/assets/packs/Arena/0a1b"
                                             : (folder / "0a1b").string();
    EXPECT_EQ(info.LocalPath, expected);
    // Without a cache entry, a later start for the same game has to read the pack's index again.
    EXPECT_EQ(module->Services(), nullptr) << "pack services go neither into services nor the cache";
    EXPECT_EQ(VersionMondule::CachedServices(kGameName), nullptr);
}

// FastFollow and Ondemand expect the same log line because they share one way of reading the
// index; InstallTime has its own.
INSTANTIATE_TEST_SUITE_P(VersionMondule, VersionMonduleLocalPackTest,
                         ::testing::Values(PackCase{"InstallTime", GPAssetPackType::InstallTime, "开始加载谷歌分包资源abfile文件:"},
                                           PackCase{"FastFollow", GPAssetPackType::FastFollow, "开始读取abfile文件Ondemand:"},
                                           PackCase{"Ondemand", GPAssetPackType::Ondemand, "开始读取abfile文件Ondemand:"}),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

// One row of the pack failure test. packReady separates a pack that has not arrived from one whose
// folder is known but holds no index.
struct PackFailureCase {
    const char* name;
    GPAssetPackType type;
    bool packReady;      ///< the platform names the pack's folder
    const char* firstError;  ///< the error the failure row names first
};

class VersionMonduleBrokenPackTest : public VersionMonduleAssetPackTest, public ::testing::WithParamInterface<PackFailureCase> {};

// Pack failures stop the start-up just as a broken streaming index does. The player is told with a
// toast only when the pack itself has not arrived yet.
TEST_P(VersionMonduleBrokenPackTest, StopsTheChainWithTheRowsError) {
    StartOn(engine::RuntimePlatform::Android);
    // Three setups come out of this: no path for a pack that is not ready, a path inside the app
    // for an install-time pack, and a plain folder for the others. Neither "None" nor "none" is
    // ever created, so the index is absent there.
    InstallPackSdk(GetParam().type, GetParam().packReady ? (GetParam().type == GPAssetPackType::InstallTime
                                                                ? std::string("assets/packs/None")
                                                                : (installFolder / "none").string())
                                                         : std::string());
    MakeModule();

    module->Init({});
    ASSERT_TRUE(StepUntilFailed());
    player->Run(3);

    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(completions, 0);
    // The count is taken after three extra frames, so it also shows that the error is not logged
    // again on each frame.
    EXPECT_EQ(capture->Count(engine::LogType::Error, GetParam().firstError), 1);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), nullptr);
    const bool toast = std::find(journal.begin(), journal.end(), "sdk:ShowToast(警告：谷歌资源未下载完成)") != journal.end();
    // Compares two truth values, so the toast has to appear when the pack is not ready and has to
    // be absent in the other rows.
    EXPECT_EQ(toast, !GetParam().packReady) << "the toast belongs to a pack that is not there yet";
}

// The same absent index gives different errors: an install-time pack is fetched by a request,
// which fails, while the other types read a local file and report that its text is empty.
INSTANTIATE_TEST_SUITE_P(
    VersionMondule, VersionMonduleBrokenPackTest,
    ::testing::Values(PackFailureCase{"NotDownloaded", GPAssetPackType::Ondemand, false, "谷歌资源未下载完成"},
                      PackFailureCase{"OndemandIndexAbsent", GPAssetPackType::Ondemand, true, "谷歌资源abfile文件为空"},
                      PackFailureCase{"FastFollowIndexAbsent", GPAssetPackType::FastFollow, true, "谷歌资源abfile文件为空"},
                      PackFailureCase{"InstallTimeRequestFails", GPAssetPackType::InstallTime, true, "加载谷歌资源abfile错误："}),
    [](const ::testing::TestParamInfo<PackFailureCase>& info) { return std::string(info.param.name); });

// One row of the web test: whether the game has its own entry in the list, the file that has to be
// fetched and the log line that shows the choice.
struct WebCase {
    const char* name;
    bool listed;          ///< DynamicABFileList names a file for the game
    const char* file;     ///< the index file fetched
    const char* choiceLog;
};

class VersionMonduleWebTest : public VersionMonduleTest, public ::testing::WithParamInterface<WebCase> {};

// In web mode the name of the index file comes from the settings. An entry for the game in
// DynamicABFileList decides, and without one DynamicABFile is used.
TEST_P(VersionMonduleWebTest, TheWebModeFetchesTheIndexItsSettingsName) {
    StartOn(engine::RuntimePlatform::Android);
    const std::filesystem::path remote = installFolder / "remote";
    AppSetting::EPlatformType = EReleasePlatform::RPWebGL_DY;
    // A file address stands in for the remote server, so the test needs no network but still goes
    // through the request path.
    AppSetting::Webgl_dy_RemoteURL = "file://" + remote.string();
    // The list always holds an entry for another game. The "DynamicFile" row thus shows that a
    // filled list without this game still leads to the fallback.
    AppSetting::DynamicABFileList = {{"Other", "other.txt"}};
    if (GetParam().listed) AppSetting::DynamicABFileList[kGameName] = GetParam().file;
    else AppSetting::DynamicABFile = GetParam().file;
    // Below the remote address the layout is the platform name, then the game name, then the index
    // file.
    const std::filesystem::path folder = remote / AppSetting::PlatformName / kGameName;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / GetParam().file, std::ios::binary) << kIndex;
    MakeModule();

    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(1)) << StartupFailure::Line();

    EXPECT_EQ(capture->Count(GetParam().choiceLog), 1);
    EXPECT_EQ(capture->Count("gameName[Other] abfile[other.txt]"), 1);
    ASSERT_NE(module->Services(), nullptr);
    EXPECT_TRUE(module->Services()->CheckHaveLocalAsset("ui/a.pakx"));
}

INSTANTIATE_TEST_SUITE_P(VersionMondule, VersionMonduleWebTest,
                         ::testing::Values(WebCase{"ListedForTheGame", true, "ABFiles_v2.txt", "DynamicABFileList=ABFiles_v2.txt"},
                                           WebCase{"DynamicFile", false, "ABFiles_dy.txt", "DynamicABFile=ABFiles_dy.txt"}),
                         [](const ::testing::TestParamInfo<WebCase>& info) { return std::string(info.param.name); });

// IsReleaseAB switches the streaming index from plain text to enciphered text. The two log lines
// checked below tell which branch ran.
TEST_F(VersionMonduleTest, AReleaseBuildDeciphersTheStreamingIndex) {
    StartOn(engine::RuntimePlatform::Android);
    DataCipher::SaveEncryptedText((IndexFolder() / "ABFiles.txt").string(), kIndex);
    AppSetting::IsReleaseAB = true;
    MakeModule();

    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(1)) << StartupFailure::Line();

    EXPECT_EQ(capture->Count("ABFileStreaming正式："), 1);
    EXPECT_EQ(capture->Count("ABFileStreaming测试："), 0);
    EXPECT_TRUE(module->Services()->CheckHaveLocalAsset("ui/a.pakx"));
}

// The counterpart of the previous test: a plain index is not accepted as a fallback when the
// release setting is on. The failure line starts like that of other failed reads and names the
// file.
TEST_F(VersionMonduleTest, AReleaseBuildStopsOnAnIndexThatIsNotEnciphered) {
    StartOn(engine::RuntimePlatform::Android);
    WriteIndex(kIndex);
    AppSetting::IsReleaseAB = true;
    MakeModule();

    module->Init({});
    ASSERT_TRUE(StepUntilFailed());

    EXPECT_FALSE(module->isInit);
    EXPECT_TRUE(StartupFailure::Line().starts_with("加载ABFileStreaming错误：")) << StartupFailure::Line();
    EXPECT_NE(StartupFailure::Line().find("ABFiles.txt"), std::string::npos);
}

// Two modules read the index of one game at the same time. Both complete and each builds services
// of its own, but only one set can enter the cache.
TEST_F(VersionMonduleTest, TwoReadsForOneGameWarnAndTheCacheKeepsTheFirst) {
    StartOn(engine::RuntimePlatform::Android);
    WriteIndex(kIndex);
    MakeModule();
    auto second = std::make_unique<VersionMondule>();
    // The reads finish on worker threads, so either may complete first: the order is recorded.
    std::vector<VersionMondule*> completed;
    // Replaces the callback set by MakeModule so that the order is recorded too. The callbacks
    // refer to local variables, so both modules have to complete before the test body ends.
    module->initCallback = [&] { ++completions, completed.push_back(module.get()); };
    second->initCallback = [&] { ++completions, completed.push_back(second.get()); };

    // Both start before either has cached the game's services.
    module->Init({});
    // No frame may be stepped between the two calls. Once the first module had completed, this one
    // would take the cached services and there would be no second read to warn about.
    second->Init({});
    ASSERT_TRUE(StepUntilCompleted(2));
    ASSERT_EQ(completed.size(), 2u);
    ASSERT_NE(completed[0], completed[1]);

    EXPECT_EQ(capture->Count(engine::LogType::Warning, "已经缓存了ABFile文件，又重新加载了一遍"), 1);
    const std::shared_ptr<StreamingBundleServices> cached = VersionMondule::CachedServices(kGameName);
    ASSERT_NE(cached, nullptr);
    // The cache keeps its first entry while the installed slot takes the last: if `module`
    // completes first, its services are cached and those of `second` end up installed.
    EXPECT_EQ(cached, completed[0]->Services()) << "the cache keeps the read that completed first";
    EXPECT_NE(module->Services(), second->Services());
    // The later read's services are installed all the same.
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), completed[1]->Services());
}

} // namespace
} // namespace GameFramework
