// How bundles are fetched and opened from their stored forms, and how bad input ends.
#include "tests/framework/resources/AssetBundleManagerTestSupport.h"

#include "framework/data/XXTEAHelper.h"
#include "framework/resources/AssetBundleLoadOperationFull.h"
#include "framework/resources/ConfigBundleLoadRequest.h"
#include "framework/resources/FileBundleLoadRequest.h"
#include "framework/resources/WebBundleLoadRequest.h"

using namespace GameFramework;
using namespace bundlemgrtest;
using engine::LogType;

namespace {

class AssetBundleManagerFormsTest : public BundleManagerTest {
protected:
    /// The text of asset `asset` of bundle `bundle`, loaded through the manager; empty on failure.
    std::string LoadText(const std::string& bundle, const std::string& asset) {
        auto op = AssetBundleManager::LoadAssetAsync<engine::TextAsset>(bundle, asset);
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); })) << bundle;
        // The asset is null after a failed load. Answering with empty text lets the caller's
        // comparison fail instead of crashing the test.
        auto* text = op->GetAsset<engine::TextAsset>();
        return text ? text->GetText() : std::string();
    }
};

// The name is not under data/, so the manager opens the stored file directly at offset 512 instead
// of deciphering it whole. The pending request is taken before a frame runs, since it leaves the
// list when it ends.
TEST_F(AssetBundleManagerFormsTest, EncipheredBundleOutsideDataOpensFromByte512) {
    Install({{"ui/panel.pakx", {{"P", "panel"}}}}, true, "seedText");
    LoadManifestNow();
    AssetBundleManager::LoadAssetBundle("ui/panel.pakx");
    auto request = std::dynamic_pointer_cast<FileBundleLoadRequest>(AssetBundleManager::GetPendingRequest("ui/panel.pakx"));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Offset(), 512u);
    EXPECT_EQ(AssetBundleManager::LoadOffset(), 512u);
    EXPECT_EQ(LoadText("ui/panel.pakx", "P"), "panel");
}

struct SeedCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    std::string seed;  ///< the index's seed; the bundle is enciphered under it or the default key
};

class ConfigBundleSeeds : public AssetBundleManagerFormsTest, public ::testing::WithParamInterface<SeedCase> {};

// A name under data/ gets a ConfigBundleLoadRequest. Both cases go the same way and differ only in
// the index's seed, so the text "[1,2,3]" comes out only if writing and reading settle on the same
// key.
TEST_P(ConfigBundleSeeds, DataBundleIsFetchedWholeDecipheredAndOpenedFromMemory) {
    // Turns on all 32 tag bits, so that the loading-path line counted below is not held back by
    // its tag.
    CLog::ActiveLogTag(static_cast<LogTAG>(0xFFFFFFFFu));
    Install({{"data/config/items.pakx", {{"Items", "[1,2,3]"}}}}, true, GetParam().seed);
    LoadManifestNow();
    AssetBundleManager::LoadAssetBundle("data/config/items.pakx");
    auto request =
        std::dynamic_pointer_cast<ConfigBundleLoadRequest>(AssetBundleManager::GetPendingRequest("data/config/items.pakx"));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Url(), AppSetting::StreamingAssetsURL() + FileOf(0));
    EXPECT_EQ(capture->Count("配置表资源加载路径：" + request->Url()), 1);
    EXPECT_EQ(LoadText("data/config/items.pakx", "Items"), "[1,2,3]");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConfigBundleSeeds,
                         ::testing::Values(SeedCase{"IndexSeed", "seedText"}, SeedCase{"EmptySeedUsesTemoKaVurl", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetBundleManagerFormsTest, DataBundleInAPlainStreamingFolderIsFetchedAsAFile) {
    StartPlayer(engine::PlayerSettings{.platform = engine::RuntimePlatform::LinuxPlayer, .dataPath = installFolder.string()});
    AssetBundleManager::Initialize();
    Install({{"data/p.pakx", {{"P", "plain folder"}}}}, true, "seedText");
    LoadManifestNow();
    AssetBundleManager::LoadAssetBundle("data/p.pakx");
    auto request = std::dynamic_pointer_cast<ConfigBundleLoadRequest>(AssetBundleManager::GetPendingRequest("data/p.pakx"));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Url(), "file://" + AppSetting::StreamingAssetsURL() + FileOf(0));
    EXPECT_EQ(LoadText("data/p.pakx", "P"), "plain folder");
}

TEST_F(AssetBundleManagerFormsTest, DataBundleDownloadFailureIsLoggedAndRecorded) {
    Install({{"data/gone.pakx", {{"G", "g"}}}}, true, "seedText");
    // Removed after Install, so the index still lists the bundle and the load fails at the fetch,
    // not at the lookup of the name.
    std::filesystem::remove(GameFolder() / FileOf(0));
    LoadManifestNow();
    auto op = OpenNow("data/gone.pakx");
    EXPECT_EQ(op->GetAssetBundle(), nullptr);
    EXPECT_EQ(capture->Count(LogType::Error, "Configuration bundle download failed: "), 1);
    // A failed download is recorded under the same text as a file that is no bundle; the log line
    // above tells the two apart.
    EXPECT_EQ(AssetBundleManager::LoadErrors().at("data/gone.pakx"), "data/gone.pakx is not a valid asset bundle.");
}

TEST_F(AssetBundleManagerFormsTest, EmptySeedKeyIsTheConfigurationDefault) {
    // Written under the literal default key, read back with an empty seed.
    const auto plain = TextBundle({{"T", "table"}});
    // The key is spelled out here, so the test also notices a changed default that Install and the
    // loader would otherwise agree on. The bytes go in as the bundle's ready stored form.
    const auto stored = XXTEAHelper::Encrypt(plain, std::string_view("TemoKaVurl"));
    Install({{"data/t.pakx", {}, {}, {}, stored}}, true, "");
    LoadManifestNow();
    EXPECT_EQ(LoadText("data/t.pakx", "T"), "table");
}

TEST_F(AssetBundleManagerFormsTest, DataBundleOutsideTheAppUsesAFileAddress) {
    CLog::ActiveLogTag(static_cast<LogTAG>(0xFFFFFFFFu));
    Install({{"data/c.pakx", {{"C", "outside"}}}}, true, "s33d");
    const std::string folder = GameFolder().string();
    // These services map both names to files in the folder: the manifest under kGame and the data
    // bundle under its own name. They also supply the seed, so the bundle can still be deciphered.
    ResourcesModule::SetBundleServices(std::make_shared<OutsideAppServices>(
        folder, std::map<std::string, std::string>{{kGame, "manifest"}, {"data/c.pakx", FileOf(0)}}, "s33d"));
    LoadManifestNow();
    AssetBundleManager::LoadAssetBundle("data/c.pakx");
    auto request = std::dynamic_pointer_cast<ConfigBundleLoadRequest>(AssetBundleManager::GetPendingRequest("data/c.pakx"));
    ASSERT_NE(request, nullptr);
    // This address starts with three slashes before the folder, where the plain streaming folder
    // above gets two.
    EXPECT_EQ(request->Url(), "file:///" + folder + "/" + FileOf(0));
    EXPECT_EQ(capture->Count("配置表资源加载路径：file:///"), 1);
    EXPECT_EQ(LoadText("data/c.pakx", "C"), "outside");
}

TEST_F(AssetBundleManagerFormsTest, WebModeUsesTheWebBundleDownload) {
    AppSetting::EPlatformType = EReleasePlatform::RPWebGL_DY;
    AppSetting::Webgl_dy_RemoteURL = "file://" + (installFolder / "StreamingAssets").string();
    Install({{"ui/w.pakx", {{"W", "web"}}}});
    auto manifestOp = AssetBundleManager::LoadManifest(kGame);
    // In web mode the manifest takes the same kind of request as any other bundle, so it is
    // checked here while still pending.
    auto request = std::dynamic_pointer_cast<WebBundleLoadRequest>(AssetBundleManager::GetPendingRequest(kGame));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Url(), AppSetting::StreamingAssetsURL() + "manifest");
    ASSERT_TRUE(RunUntil([&] { return manifestOp->IsDone(); }));
    player->Step();
    ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    EXPECT_EQ(LoadText("ui/w.pakx", "W"), "web");
}

// LoadOffset is still 512 for an enciphered build, yet the pending request is the web kind and not
// a FileBundleLoadRequest opened at that offset.
TEST_F(AssetBundleManagerFormsTest, WebModeIgnoresTheClassicOffset) {
    AppSetting::EPlatformType = EReleasePlatform::RPWebGL_DY;
    AppSetting::Webgl_dy_RemoteURL = "file://" + (installFolder / "StreamingAssets").string();
    Install({{"ui/w.pakx", {{"W", "web"}}}}, true, "k");
    AssetBundleManager::LoadAssetBundle(kGame, true);
    EXPECT_EQ(AssetBundleManager::LoadOffset(), 512u);
    EXPECT_NE(std::dynamic_pointer_cast<WebBundleLoadRequest>(AssetBundleManager::GetPendingRequest(kGame)), nullptr);
}

// Without a manifest the load is refused at once: one error is logged and no request is made, yet
// the caller still gets an operation that has to finish.
TEST_F(AssetBundleManagerFormsTest, NoManifestRefusesNormalLoadsWithAConsoleError) {
    Install({{"s", {{"S", "solo"}}}});
    auto op = AssetBundleManager::LoadAssetBundleAsync("s");
    EXPECT_EQ(capture->Count(LogType::Error, AssetBundleManager::NoManifestError), 1);
    EXPECT_TRUE(AssetBundleManager::PendingRequests().empty());
    // The refused load ends with the refusal instead of waiting for ever.
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, 5));
    EXPECT_EQ(op->GetAssetBundle(), nullptr);
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
    // Once the manifest is in, a new load of the name opens the bundle.
    LoadManifestNow();
    auto again = AssetBundleManager::LoadAssetBundleAsync("s");
    ASSERT_TRUE(RunUntil([&] { return again->IsDone(); }));
    EXPECT_NE(again->GetAssetBundle(), nullptr);
    EXPECT_EQ(again->Progress(), 1.0f);
}

/// A bad build and what the caller sees.
struct BadCase {
    const char* label;
    bool enciphered;
    std::string name;                   ///< the bundle asked for
    std::vector<BundleDef> bundles;    ///< the build
    std::vector<std::string> unlisted;  ///< names left out of the index
    std::string error;                  ///< the error the operation ends with
};

// The front of the bundle stays intact and its second half is missing, so the damage shows only
// past the start.
std::vector<std::uint8_t> Truncated() {
    auto bytes = TextBundle({{"X", std::string(4000, 'x')}});
    bytes.resize(bytes.size() / 2);
    return bytes;
}
// Keeps the length but spoils the start: XOR with a mask that is not zero changes each of the
// first six bytes, 0x00 becoming 0x5A.
std::vector<std::uint8_t> Corrupt() {
    auto bytes = TextBundle({{"X", "x"}});
    for (std::size_t i = 0; i < 6; ++i) bytes[i] ^= 0x5A;
    return bytes;
}
// Well formed and enciphered, but under another key than the "seedText" that BadBundles installs
// with, so deciphering cannot give the bundle back.
std::vector<std::uint8_t> WrongKey() {
    return BundleForms::Write(BundleStoredForm::ClassicWholeFile, "data/k.pakx", TextBundle({{"X", "x"}}), "notTheSeed");
}

class BadBundles : public AssetBundleManagerFormsTest, public ::testing::WithParamInterface<BadCase> {};

// Two operations wait on the same bundle, so one failure has to end both. The limit of 300 turns
// an operation that never finishes into a test failure.
TEST_P(BadBundles, OperationEndsWithAnErrorThatReachesTheCaller) {
    const BadCase& c = GetParam();
    Install(c.bundles, c.enciphered, "seedText", c.unlisted);
    LoadManifestNow();
    auto bundleOp = AssetBundleManager::LoadAssetBundleAsync(c.name);
    auto assetOp = AssetBundleManager::LoadAssetAsync<engine::TextAsset>(c.name, "X");
    ASSERT_TRUE(RunUntil([&] { return bundleOp->IsDone() && assetOp->IsDone(); }, 300)) << "nothing hangs";
    EXPECT_EQ(bundleOp->GetAssetBundle(), nullptr);
    EXPECT_EQ(assetOp->GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<AssetBundleLoadOperationFull>(bundleOp)->DownloadingError(), c.error);
    // One report from each of the two operations makes at least 2; further lines holding the same
    // text are allowed.
    EXPECT_GE(capture->Count(LogType::Error, c.error), 2) << "each operation reports it once";
    // One more frame lets the manager drop the finished operations before the lists are checked.
    player->Step();
    EXPECT_TRUE(AssetBundleManager::Operations().empty()) << "failed operations leave the list";
    EXPECT_TRUE(AssetBundleManager::PendingRequests().empty());
}

// In the dependency cases the caller asks for a, which is sound, but the expected error names d.
// DependencyCorrupt lists a with asset X and dependency d, whose stored bytes are damaged, so a
// ends with "d is not a valid asset bundle."
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBundles,
    ::testing::Values(
        BadCase{"Truncated", false, "t", {{"t", {}, {}, {}, Truncated()}}, {}, "t is not a valid asset bundle."},
        BadCase{"Corrupt", false, "c", {{"c", {}, {}, {}, Corrupt()}}, {}, "c is not a valid asset bundle."},
        BadCase{"WrongKey", true, "data/k.pakx", {{"data/k.pakx", {}, {}, {}, WrongKey()}}, {},
                "data/k.pakx is not a valid asset bundle."},
        BadCase{"MissingFromIndex", false, "m", {{"m", {{"X", "x"}}}}, {"m"}, "m could not be found locally."},
        BadCase{"DependencyMissingFromIndex", false, "a", {{"a", {{"X", "x"}}, {"d"}}, {"d", {{"D", "d"}}}}, {"d"},
                "d could not be found locally."},
        BadCase{"DependencyCorrupt", false, "a", {{"a", {{"X", "x"}}, {"d"}}, {"d", {}, {}, {}, Corrupt()}}, {},
                "d is not a valid asset bundle."}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetBundleManagerFormsTest, DecipherFailureIsThatLoadsErrorOnly) {
    // Fewer than eight bytes cannot hold XXTEA output: the decipher step itself refuses them.
    Install({{"data/short.pakx", {}, {}, {}, {1, 2, 3, 4, 5}}, {"s", {{"S", "solo"}}}}, true, "seedText");
    // Both loads run side by side, so the failure of the five-byte file would show if it stopped
    // or spoiled the load of s.
    LoadManifestNow();
    auto bad = AssetBundleManager::LoadAssetBundleAsync("data/short.pakx");
    auto good = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("s", "S");
    ASSERT_TRUE(RunUntil([&] { return bad->IsDone() && good->IsDone(); }, 300));
    EXPECT_EQ(AssetBundleManager::LoadErrors().at("data/short.pakx"), "data/short.pakx is not a valid asset bundle.");
    EXPECT_EQ(good->GetAsset<engine::TextAsset>()->GetText(), "solo");
    EXPECT_EQ(capture->Count(LogType::Error, "cannot be deciphered"), 1) << "logged once, not every frame";
}

TEST_F(AssetBundleManagerFormsTest, FailedNameIsTriedAgainByALaterRequest) {
    Install({{"r", {}, {}, {}, Corrupt()}});
    LoadManifestNow();
    auto first = OpenNow("r");
    ASSERT_EQ(first->GetAssetBundle(), nullptr);
    ASSERT_TRUE(AssetBundleManager::LoadErrors().contains("r"));

    // The file is mended (a patch arrived); asking again opens it.
    engine::SafeFile::WriteAllBytes((GameFolder() / FileOf(0)).string(), TextBundle({{"X", "fixed"}}));
    // The index is unchanged and only the stored file was rewritten. Asking again is enough to
    // remove the recorded error, before a frame has run.
    AssetBundleManager::LoadAssetBundle("r");
    EXPECT_FALSE(AssetBundleManager::LoadErrors().contains("r")) << "the new attempt clears the old failure";
    auto second = OpenNow("r");
    ASSERT_NE(second->GetAssetBundle(), nullptr);
    EXPECT_EQ(LoadText("r", "X"), "fixed");
}

TEST_F(AssetBundleManagerFormsTest, BundleWithFailedDependencyIsNotHandedOut) {
    Install({{"a", {{"X", "x"}}, {"d"}}, {"d", {}, {}, {}, Corrupt()}});
    LoadManifestNow();
    auto op = OpenNow("a");
    ASSERT_NE(Record("a"), nullptr) << "a itself opened";
    std::string error;
    // Starts as true so that the check for false below proves that the call wrote it.
    bool missing = true;
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("a", error, missing), nullptr);
    EXPECT_EQ(error, "d is not a valid asset bundle.");
    // Not missing, because a itself is loaded; what keeps it back is reported through the error,
    // which names d.
    EXPECT_FALSE(missing);
    // Its reference can still be given back.
    AssetBundleManager::UnloadAssetBundle("a");
    // The failed dependency does not block the release: the count falls to 0 and a becomes a
    // candidate like a bundle that loaded in full.
    EXPECT_EQ(CountOf("a"), 0);
    EXPECT_TRUE(IsCandidate("a"));
}

} // namespace
