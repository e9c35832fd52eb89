// Both bundle services answering from the index of the bundles the build ships (the arena's
// StreamingAssets), as the resource module asks them.

#include "framework/data/AppSetting.h"
#include "framework/kernel/GPAssetPackType.h"
#include "framework/resources/AssetPackBundleServices.h"
#include "framework/resources/PatchManifest.h"
#include "framework/resources/StreamingBundleServices.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

// Checks two bundle services against the index file that ships with the arena. SetUp starts a
// player on the arena's data folder, reads the index text and parses it into a PatchManifest,
// which supplies the expected values. The tests then ask a service about each bundle in that
// manifest and about one name that is not in it. The streaming service is handed the index by a
// separate call after construction, while the asset-pack service takes it in its constructor with
// a root folder and a pack type.
class ShippedBundleServicesTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::PlayerSettings settings;
        settings.platform = engine::RuntimePlatform::LinuxPlayer;  // streaming assets as a plain folder
        settings.dataPath = GF_ARENA_DATA_DIR;
        StartPlayer(settings);
        AppSetting::MineGameName = "Arena";
        AppSetting::UseNewRes = false;
        std::ifstream in(AppSetting::StreamingAssetsPath() + "ABFiles.txt", std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        index = read.str();
        // A missing file raises no exception above, it just leaves the text empty, so this is
        // where it shows. A fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(index.empty()) << AppSetting::StreamingAssetsPath();
        manifest = PatchManifest(index);
        // With an empty manifest the loops in the tests would pass without checking a bundle.
        ASSERT_FALSE(manifest.DicPatchInfo().empty());
    }

    std::string index;
    PatchManifest manifest;
};

TEST_F(ShippedBundleServicesTest, StreamingServicesPointAtEveryShippedBundleFile) {
    StreamingBundleServices services;
    const std::string first = manifest.DicPatchInfo().begin()->first;
    // The same name is found once the index is read, so the answer depends on that call and not on
    // the file being on disk.
    EXPECT_FALSE(services.CheckHaveLocalAsset(first)) << "no index read yet";
    services.ReadStreamingPatchManifest(index);
    for (const auto& [name, element] : manifest.DicPatchInfo()) {
        EXPECT_TRUE(services.CheckHaveLocalAsset(name)) << name;
        EXPECT_TRUE(services.CheckContentIntegrity(name));
        const BundleAssetInfo info = services.GetAssetBundleInfo(name);
        // The file name comes from the manifest element, not from the bundle name used as the key.
        EXPECT_EQ(info.LocalPath, AppSetting::ABStreamingAssetsPath() + element.ObfuscatorName) << name;
        EXPECT_TRUE(fs::is_regular_file(info.LocalPath)) << info.LocalPath;
        EXPECT_TRUE(info.RemoteURL.empty());
        EXPECT_EQ(info.Version, element.Version);
        EXPECT_EQ(info.IsEncrypAB, manifest.IsEncrypAB);
        EXPECT_TRUE(info.isInApp);
        const RawAssetInfo raw = services.GetRawAssetInfo(name);
        EXPECT_EQ(raw.LocalPath(), info.LocalPath);
        EXPECT_TRUE(raw.IsInAPP());
    }
    EXPECT_FALSE(services.CheckHaveLocalAsset("no/such.bundle"));
    EXPECT_TRUE(services.GetAssetBundleInfo("no/such.bundle").LocalPath.empty());
    // The unknown name was asked for twice above, yet exactly one warning is expected.
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "Not found element in patch manifest : no/such.bundle"), 1);
}

TEST_F(ShippedBundleServicesTest, AssetPackServicesAnswerFromThePackRootByPackType) {
    struct Case {
        GPAssetPackType type;
        bool inApp;
    };
    for (const Case c : {Case{GPAssetPackType::InstallTime, true}, Case{GPAssetPackType::FastFollow, false},
                         Case{GPAssetPackType::Ondemand, false}}) {
        // The root has no trailing slash and the service adds it. Paths are only compared as text
        // here, so the folder need not exist.
        AssetPackBundleServices services(index, "/pack/root", c.type);
        for (const auto& [name, element] : manifest.DicPatchInfo()) {
            EXPECT_TRUE(services.CheckHaveLocalAsset(name));
            const BundleAssetInfo info = services.GetAssetBundleInfo(name);
            EXPECT_EQ(info.LocalPath, "/pack/root/" + element.ObfuscatorName) << name;
            EXPECT_EQ(info.isInApp, c.inApp) << name;
            EXPECT_EQ(info.Version, element.Version);
            EXPECT_FALSE(services.GetRawAssetInfo(name).IsInAPP()) << "raw files of a pack are never in the app";
        }
        EXPECT_TRUE(services.CheckHaveLocalAsset("no/such.bundle")) << "a pack reports every bundle as present";
        // Presence is therefore no proof that a lookup succeeds: for an unknown name the empty
        // path is the sign.
        EXPECT_TRUE(services.GetAssetBundleInfo("no/such.bundle").LocalPath.empty());
    }
}

} // namespace
