#include "framework/resources/VersionMondule.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/UpdateManager.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace GameFramework {
namespace {

constexpr const char* kGameName = "Arena";
constexpr const char* kIndex = "3|v1|x\nui/a.pakx|0a1b|m1|120|7\nsnd/b.ogg|9z|m2|5";
constexpr const char* kCompleteLog = "初始化VersionMondule完成";

class VersionMonduleTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VersionMondule::ResetServices();
        installFolder = persistentFolder.string() + "-install";
        std::filesystem::remove_all(installFolder);
        std::filesystem::create_directories(IndexFolder());
        AppSetting::MineGameName = kGameName;
    }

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

    void WriteIndex(const std::string& text) const { std::ofstream(IndexFolder() / "ABFiles.txt", std::ios::binary) << text; }

    void StartOn(engine::RuntimePlatform platform) {
        StartPlayer(engine::PlayerSettings{.platform = platform, .dataPath = installFolder.string()});
    }

    /// A fresh module whose completions are counted.
    void MakeModule() {
        module = std::make_unique<VersionMondule>();
        module->initCallback = [this] { ++completions; };
    }

    /// Steps with a real pause per frame (the index arrives from a worker thread) until the
    /// module has completed `expected` times; bounded, so a module that never completes fails.
    bool StepUntilCompleted(int expected) {
        testsupport::StepUntil(*player, [&] { return completions >= expected; });
        return completions == expected;
    }
    /// Steps frames (the index arrives from a worker thread) until a start-up failure is reported.
    bool StepUntilFailed() { return testsupport::StepUntil(*player, [] { return StartupFailure::HasFailed(); }); }

    std::filesystem::path installFolder;
    std::unique_ptr<VersionMondule> module;
    int completions = 0;
};

struct PlatformCase {
    const char* name;
    engine::RuntimePlatform platform;
    const char* addressStart;  ///< how the streaming folder is addressed on that platform
};

class VersionMonduleIndexTest : public VersionMonduleTest, public ::testing::WithParamInterface<PlatformCase> {};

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
    EXPECT_EQ(capture->Count("ABFileStreaming测试："), 1);
    EXPECT_EQ(capture->Count(kCompleteLog), 1);

    const std::shared_ptr<IBundleServices> installed = VersionMondule::InstalledBundleServices();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed, module->Services());
    EXPECT_EQ(VersionMondule::CachedServices(kGameName), module->Services());
    const BundleAssetInfo info = installed->GetAssetBundleInfo("ui/a.pakx");
    EXPECT_EQ(info.LocalPath, AppSetting::ABStreamingAssetsPath() + "0a1b");
    EXPECT_EQ(info.Version, 7);
    EXPECT_FALSE(info.IsEncrypAB);
    EXPECT_TRUE(installed->CheckHaveLocalAsset("snd/b.ogg"));
    EXPECT_FALSE(installed->CheckHaveLocalAsset("not/listed"));
}

INSTANTIATE_TEST_SUITE_P(VersionMondule, VersionMonduleIndexTest,
                         ::testing::Values(PlatformCase{"Android", engine::RuntimePlatform::Android, "jar:file://"},
                                           PlatformCase{"Desktop", engine::RuntimePlatform::LinuxPlayer, "/"}),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

struct BrokenIndexCase {
    const char* name;
    bool writeIndex;
    const char* indexText;
    const char* expectedError;
};

class VersionMonduleBrokenIndexTest : public VersionMonduleTest, public ::testing::WithParamInterface<BrokenIndexCase> {};

TEST_P(VersionMonduleBrokenIndexTest, StopsTheChainWithOneErrorLineNamingTheIndex) {
    const BrokenIndexCase& param = GetParam();
    StartOn(engine::RuntimePlatform::Android);
    if (param.writeIndex) WriteIndex(param.indexText);
    MakeModule();

    module->Init({});
    StepUntilFailed();

    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(completions, 0) << "the start-up chain stops here";
    ASSERT_TRUE(StartupFailure::HasFailed());
    EXPECT_NE(StartupFailure::Line().find(param.expectedError), std::string::npos) << StartupFailure::Line();
    EXPECT_NE(StartupFailure::Line().find("ABFiles.txt"), std::string::npos) << StartupFailure::Line();
    EXPECT_EQ(capture->Count(engine::LogType::Error, StartupFailure::Line()), 1);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), nullptr) << "nothing half-read is installed";
    EXPECT_EQ(VersionMondule::CachedServices(kGameName), nullptr);
    player->Run(2);
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    VersionMondule, VersionMonduleBrokenIndexTest,
    ::testing::Values(BrokenIndexCase{"Missing", false, "", "加载ABFileStreaming错误：File not found: "},
                      BrokenIndexCase{"Empty", true, "", "加载ABFileStreaming错误："},
                      BrokenIndexCase{"Corrupt", true, "not an index\n|||", "索引中没有可用的资源包"},
                      BrokenIndexCase{"HeaderOnly", true, "1|1.0.0|Arena\n", "索引中没有可用的资源包"}),
    [](const ::testing::TestParamInfo<BrokenIndexCase>& info) { return std::string(info.param.name); });

TEST_F(VersionMonduleTest, SecondInitAfterShutdownInstallsTheCachedServicesWithoutARead) {
    StartOn(engine::RuntimePlatform::LinuxPlayer);
    WriteIndex(kIndex);
    MakeModule();
    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(1));
    const std::shared_ptr<StreamingBundleServices> first = module->Services();

    module->Shutdown();
    EXPECT_FALSE(module->isInit);
    std::filesystem::remove(IndexFolder() / "ABFiles.txt");
    capture->Clear();
    MakeModule();
    module->Init({});
    ASSERT_TRUE(StepUntilCompleted(2));

    EXPECT_EQ(module->Services(), first);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), first);
    EXPECT_EQ(capture->Count("StreamingABFiles"), 0) << "no request for a cached game";
    EXPECT_TRUE(first->CheckHaveLocalAsset("ui/a.pakx"));
}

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
    player->Run(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), nullptr);
    EXPECT_EQ(capture->Count("StreamingABFiles"), 0);
}

} // namespace
} // namespace GameFramework
