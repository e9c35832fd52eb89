// Load operations as callers see them, variants, addresses, the debug report and the platform name.
#include "tests/framework/resources/AssetBundleManagerTestSupport.h"

#include "engine/assets/SceneAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Scene.h"
#include "engine/assets/Resources.h"
#include "engine/routine/Task.h"
#include "framework/resources/AssetBundleLoadLevelOperation.h"
#include "framework/resources/AssetBundleLoadOperationFull.h"

#include <fstream>

using namespace GameFramework;
using namespace bundlemgrtest;
using engine::LogType;

namespace {

// Drives the static bundle manager through frames of the engine player and checks what a caller
// gets back. A typical test writes a small build with Install, loads its manifest, starts an
// operation and steps frames until that operation is done, and reads results after that. The
// manager's state is static and shared, so the base fixture resets it before and after a test,
// which is why short names such as "a" and "s" can be reused. Variant choice and platform names
// run one test body over a table of cases.
class AssetBundleManagerOperationsTest : public BundleManagerTest {
protected:
    // Here a needs d, while s stands alone, so a test that wants a count without dependencies uses
    // s. Install has to come first, because it sets the services through which LoadManifestNow
    // finds the manifest bundle.
    void InstallShared() {
        Install({{"a", {{"A", "alpha"}}, {"d"}}, {"d", {{"D", "delta"}}, {}}, {"s", {{"S", "solo"}}, {}}});
        LoadManifestNow();
    }
};

// The operation is taken by value so that the coroutine's frame keeps it alive while suspended.
// The out pointer is not owned and must outlive the routine. When the asset is missing or is not
// text, out stays untouched, and a caller waiting for a non-empty string runs into its frame
// limit.
engine::Routine AwaitText(std::shared_ptr<AssetBundleLoadAssetOperation> op, std::string* out) {
    co_await op;
    if (auto* text = op->GetAsset<engine::TextAsset>()) *out = text->GetText();
}

// Returns -1 when the operation ends without a bundle, which keeps a failed open apart from a
// bundle opened with count 0.
engine::Task<int> CountAfterOpen(std::shared_ptr<AssetBundleLoadBundleOperation> op) {
    co_await op;
    auto bundle = op->GetAssetBundle();
    co_return bundle ? bundle->m_ReferencedCount : -1;
}

TEST_F(AssetBundleManagerOperationsTest, OperationsAreAwaitableFromRoutinesAndTasks) {
    InstallShared();
    std::string text;
    // Routines are started on a component, so the test borrows the manager's own one as host.
    auto* host = AssetBundleManager::managerObject()->GetComponent<AssetBundleManager>();
    // The routine holds the only reference to its operation.
    host->StartRoutine(AwaitText(AssetBundleManager::LoadAssetAsync<engine::TextAsset>("a", "A"), &text));
    auto task = CountAfterOpen(AssetBundleManager::LoadAssetBundleAsync("s"));
    // The frame limit turns a lost resume into a failure. Since ASSERT leaves the test, the task's
    // result is read only after the task has completed.
    ASSERT_TRUE(RunUntil([&] { return !text.empty() && task.IsCompleted(); }, 50));
    EXPECT_EQ(text, "alpha");
    EXPECT_EQ(task.Result(), 1);
}

// The manifest is looked up directly after the await, with no frame in between, so the flag turns
// true only if the manager installed it before resuming this routine.
engine::Routine AwaitManifest(bool* installed) {
    co_await AssetBundleManager::LoadManifest(kGame);
    *installed = AssetBundleManager::AssetBundleManifestObject() != nullptr;
}

TEST_F(AssetBundleManagerOperationsTest, ManifestIsInstalledWhenAnAwaitingRoutineResumes) {
    // LoadManifestNow is left out on purpose: the routine below has to be the one that loads the
    // manifest.
    Install({{"s", {{"S", "solo"}}}});
    bool installed = false;
    AssetBundleManager::managerObject()->GetComponent<AssetBundleManager>()->StartRoutine(AwaitManifest(&installed));
    // The flag stays false both when the routine never resumes and when it resumes too early, so
    // this one wait catches both cases.
    ASSERT_TRUE(RunUntil([&] { return installed; }, 50));
    // The manifest lists the build's bundles but not the manifest bundle that carries it.
    EXPECT_EQ(AssetBundleManager::AssetBundleManifestObject()->GetAllAssetBundles(), std::vector<std::string>{"s"});
}

TEST_F(AssetBundleManagerOperationsTest, OpenedBundleIsDoneAfterTheFirstUpdate) {
    InstallShared();
    OpenNow("s");
    auto op = AssetBundleManager::LoadAssetBundleAsync("s");
    // Even for a bundle that is already open, the result is not there at the moment of the call;
    // callers have to wait one frame.
    EXPECT_FALSE(op->IsDone());
    player->Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(op->GetAssetBundle(), Record("s"));
    // OpenNow took the first reference and the second load took another, 1 + 1 = 2, although the
    // file was opened once.
    EXPECT_EQ(CountOf("s"), 2);
}

// A type mismatch can arise in two places, both covered here: the load may ask the bundle for the
// wrong type, or a good load may be read back as the wrong type. Either way the operation still
// ends and the caller gets null.
TEST_F(AssetBundleManagerOperationsTest, AssetOfAnotherTypeIsNone) {
    InstallShared();
    auto op = AssetBundleManager::LoadAssetAsync<engine::Texture2D>("s", "S");
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(op->GetAsset<engine::Texture2D>(), nullptr);
    // This overload takes the asset kind as a run-time value instead of a template argument. The
    // load itself succeeds, as the TextAsset check below shows, so the null texture comes from the
    // type passed to GetAsset.
    auto text = AssetBundleManager::LoadAssetAsync("s", "S", engine::AssetKind::Text);
    ASSERT_TRUE(RunUntil([&] { return text->IsDone(); }));
    EXPECT_EQ(text->GetAsset<engine::Texture2D>(), nullptr);
    ASSERT_NE(text->GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(text->Progress(), 1.0f);
}

/// An operation whose lookup error is set by the test.
class ErrorProbe : public AssetBundleLoadOperationFull {
public:
    using AssetBundleLoadOperationFull::AssetBundleLoadOperationFull;
    // Writes the inherited error field directly, so the way IsDone treats it can be tested without
    // a failing bundle.
    void SetError(std::string error) { m_DownloadingError = std::move(error); }
};

// The text "0" must not end the operation: the probe keeps waiting, since no bundle called
// "nothing" is open. Any real text ends it and is logged. The probe is built here and not by the
// manager, so the single IsDone call after "boom" accounts for the single log line.
TEST_F(AssetBundleManagerOperationsTest, ErrorTextZeroCountsAsNone) {
    ErrorProbe probe("nothing");
    probe.SetError("0");
    EXPECT_FALSE(probe.IsDone());
    probe.SetError("boom");
    EXPECT_TRUE(probe.IsDone());
    EXPECT_EQ(capture->Count(LogType::Error, "boom"), 1);
}

TEST_F(AssetBundleManagerOperationsTest, LevelOperationLoadsTheBundlesScene) {
    engine::TemplateNode root;
    root.name = "ArenaFloor";
    // The root object's name is what the test later searches for, to prove that the bundle's
    // content was built and not just a scene of that name.
    engine::SceneAsset scene("BundleMgrArena01", {root});
    engine::AssetBundleWriter writer;
    writer.AddAsset(scene);
    // The fifth field holds the finished file bytes. They replace the generated text bundle, which
    // could not carry a scene.
    Install({{"scene/maps/bundlemgrarena01.scnx.pakx", {}, {}, {}, writer.ToBytes()}});
    LoadManifestNow();
    auto op = AssetBundleManager::LoadLevelAsync("scene/maps/bundlemgrarena01.scnx.pakx", "BundleMgrArena01", false);
    EXPECT_EQ(capture->Count("Loading BundleMgrArena01 from scene/maps/bundlemgrarena01.scnx.pakx bundle"), 1);
    EXPECT_EQ(op->Progress(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(op->Progress(), 1.0f);
    // One more frame is stepped after the operation ends, so the checks on the active scene do not
    // depend on the switch falling in the same frame.
    player->Step();
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "BundleMgrArena01");
    EXPECT_NE(engine::GameObject::Find("ArenaFloor"), nullptr);
    EXPECT_NE(AssetBundleManager::managerObject(), nullptr) << "kept across the load";

    // A rebuilt bundle of the same scene name brings its own content.
    engine::TemplateNode other;
    other.name = "RebuiltFloor";
    engine::AssetBundleWriter rebuilt;
    rebuilt.AddAsset(engine::SceneAsset("BundleMgrArena01", {other}));
    // The second build changes the bundle name but keeps the scene name. The scene name alone can
    // therefore not tell the two loads apart; the root object can.
    Install({{"scene/maps/bundlemgrarena01b.scnx.pakx", {}, {}, {}, rebuilt.ToBytes()}});
    LoadManifestNow();
    auto again = AssetBundleManager::LoadLevelAsync("scene/maps/bundlemgrarena01b.scnx.pakx", "BundleMgrArena01", false);
    ASSERT_TRUE(RunUntil([&] { return again->IsDone(); }));
    player->Step();
    EXPECT_NE(engine::GameObject::Find("RebuiltFloor"), nullptr);
}

// The three raw bytes are no bundle, so opening fails. The level operation must then end rather
// than wait for a scene that cannot come, and the manager must drop it from its list.
TEST_F(AssetBundleManagerOperationsTest, LevelOperationOfAFailedBundleEnds) {
    Install({{"scene/x.pakx", {}, {}, {}, {9, 9, 9}}});
    LoadManifestNow();
    auto op = AssetBundleManager::LoadLevelAsync("scene/x.pakx", "X", true);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, 100));
    // The wait asks IsDone after each frame, yet the error may appear in the log just once.
    EXPECT_EQ(capture->Count(LogType::Error, "scene/x.pakx is not a valid asset bundle."), 1);
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
}

// One row of the variant table. The label becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. The order of active is the order of preference, and
// expected is also the name that the warning must end with when warns is set.
struct VariantCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> bundles;  ///< name, variant
    std::vector<std::string> active;
    std::string asked;
    std::string expected;
    bool warns;
};

class Variants : public BundleManagerTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(Variants, RemapVariantName) {
    const VariantCase& c = GetParam();
    auto manifest = std::make_unique<engine::AssetBundleManifest>();
    for (const auto& [name, variant] : c.bundles) manifest->AddBundle(name, {}, variant);
    // Adopt takes over the manifest, so the local pointer is empty from here on. Setting the
    // manifest directly means that this test needs no files and steps no frames.
    AssetBundleManager::SetAssetBundleManifestObject(engine::Asset::Adopt(std::move(manifest)));
    AssetBundleManager::SetActiveVariants(c.active);
    EXPECT_EQ(AssetBundleManager::RemapVariantName(c.asked), c.expected);
    const char* warning = "Ambigious asset bundle variant chosen because there was no matching active variant: ";
    // This text has no bundle name at its end, so it matches a warning about any name. The second
    // count below then pins the name that was chosen.
    EXPECT_EQ(capture->Count(LogType::Warning, warning), c.warns ? 1 : 0);
    if (c.warns) {
        EXPECT_EQ(capture->Count(LogType::Warning, std::string(warning) + c.expected), 1);
    }
}

// ActiveSd shows that an active variant beats the order in the manifest: x.hd is listed first, yet
// x.sd is chosen. In PreferenceOrder both variants are active and "hd" wins by standing first.
// With nothing active, x.hd is taken and the warning is due. OtherBase asks for y, which has no
// variants here, so the name comes back unchanged and without a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, Variants,
    ::testing::Values(VariantCase{"NoVariants", {{"x", ""}, {"y", ""}}, {"sd"}, "x", "x", false},
                      VariantCase{"ActiveSd", {{"x.hd", "hd"}, {"x.sd", "sd"}}, {"sd"}, "x", "x.sd", false},
                      VariantCase{"PreferenceOrder", {{"x.hd", "hd"}, {"x.sd", "sd"}}, {"hd", "sd"}, "x", "x.hd", false},
                      VariantCase{"NeitherActive", {{"x.hd", "hd"}, {"x.sd", "sd"}}, {}, "x", "x.hd", true},
                      VariantCase{"OtherBase", {{"x.hd", "hd"}, {"x.sd", "sd"}}, {"sd"}, "y", "y", false}),
    [](const auto& info) { return std::string(info.param.label); });

// The build has no bundle called plain "x", and both variants hold an asset "T", so the text that
// arrives tells which one was opened. The record is kept under the remapped name, not the one the
// caller used.
TEST_F(AssetBundleManagerOperationsTest, LoadsRemapTheNameToTheActiveVariant) {
    Install({{"x.hd", {{"T", "high"}}, {}, "hd"}, {"x.sd", {{"T", "standard"}}, {}, "sd"}});
    LoadManifestNow();
    AssetBundleManager::SetActiveVariants({"sd"});
    auto op = AssetBundleManager::LoadAssetAsync<engine::TextAsset>("x", "T");
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }));
    EXPECT_EQ(op->GetAsset<engine::TextAsset>()->GetText(), "standard");
    EXPECT_NE(Record("x.sd"), nullptr);
}

TEST_F(AssetBundleManagerOperationsTest, DebugReportListsBundlesCountsAndDependencies) {
    // The raw bytes make e impossible to open, which gives the report one opened and one failed
    // dependency of a.
    Install({{"a", {{"A", "alpha"}}, {"d", "e"}}, {"d", {{"D", "delta"}}}, {"e", {}, {}, {}, {1, 2, 3}}});
    LoadManifestNow();
    OpenNow("a");
    OpenNow("d");
    const DebugReport report = AssetBundleManager::GetDebugReport();
    // No frame is stepped between taking the report and this check, so both frame numbers agree.
    EXPECT_EQ(report.FrameCount, engine::Time::FrameCount());
    EXPECT_EQ(report.BundleCount, 3);  // the manifest bundle, a and d
    EXPECT_EQ(report.AssetCount, 0);
    auto a = std::find_if(report.ProviderInfos.begin(), report.ProviderInfos.end(),
                          [](const auto& p) { return p.BundleName == "a"; });
    ASSERT_NE(a, report.ProviderInfos.end());
    EXPECT_EQ(a->RefCount, 1);
    EXPECT_EQ(a->DependCount, 2);
    EXPECT_EQ(a->SpawnTime, ToText(Record("a")->m_SpawnTime));
    ASSERT_EQ(a->DependBundleInfos.size(), 2u);
    EXPECT_EQ(a->DependBundleInfos[0].BundleName, "d");
    // One reference comes from a and one from opening d itself, 1 + 1 = 2.
    EXPECT_EQ(a->DependBundleInfos[0].RefCount, 2);
    EXPECT_EQ(a->DependBundleInfos[0].Status, 0);
    // Dependencies appear in the order the manifest gives them. The failed e is still listed and
    // counted in DependCount, but with no references and a status that differs from that of the
    // opened d.
    EXPECT_EQ(a->DependBundleInfos[1].BundleName, "e");
    EXPECT_EQ(a->DependBundleInfos[1].RefCount, 0);
    EXPECT_EQ(a->DependBundleInfos[1].Status, 5);
    auto d = std::find_if(report.ProviderInfos.begin(), report.ProviderInfos.end(),
                          [](const auto& p) { return p.BundleName == "d"; });
    ASSERT_NE(d, report.ProviderInfos.end());
    EXPECT_EQ(d->DependCount, 0);
    EXPECT_TRUE(d->DependBundleInfos.empty());
}

TEST_F(AssetBundleManagerOperationsTest, SourceAddresses) {
    AssetBundleManager::SetSourceAssetBundleURL("http://cdn.example/bundles/");
    // The platform's folder is appended to a source URL, but not to a source directory, as the
    // next check shows.
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://cdn.example/bundles/Android/");
    AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles/");
    // On a phone the streaming-assets path is already an address.
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), engine::Application::StreamingAssetsPath() + "/AssetBundles/");
    // A desktop player reads its files from a plain disk path, so the root gains the file scheme,
    // which the Android player of SetUp did not need.
    StartPlayer(engine::PlayerSettings{.platform = engine::RuntimePlatform::LinuxPlayer, .dataPath = installFolder.string()});
    EXPECT_EQ(AssetBundleManager::GetStreamingAssetsRoot(), "file://" + engine::Application::StreamingAssetsPath());
    // In the editor the root is the working directory and not the streaming-assets folder.
    StartPlayer(engine::PlayerSettings{.platform = engine::RuntimePlatform::LinuxEditor, .dataPath = installFolder.string()});
    EXPECT_EQ(AssetBundleManager::GetStreamingAssetsRoot(), "file://" + std::filesystem::current_path().string());
}

TEST_F(AssetBundleManagerOperationsTest, DevelopmentServerComesFromTheBuiltInText) {
    const auto resources = installFolder / "Resources";
    std::filesystem::create_directories(resources);
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(capture->Count(LogType::Error, "Development Server URL could not be found."), 1);

    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next lookup.
    std::ofstream(resources / "AssetBundleServerURL.txt") << "   \n";
    // Lets go of text loaded earlier, so that the next call reads the file as it is now.
    engine::Resources::UnloadUnusedAssets();
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(capture->Count(LogType::Error, "Development Server URL could not be found."), 2) << "blank text";
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "");

    // Opening the stream truncates the file, so the blank text is gone. The spaces and the line
    // ending around the address must be trimmed, or they would end up in front of the platform
    // folder.
    std::ofstream(resources / "AssetBundleServerURL.txt") << "  http://10.0.0.5:7888/ \r\n";
    engine::Resources::UnloadUnusedAssets();
    AssetBundleManager::SetDevelopmentAssetBundleServer();
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "http://10.0.0.5:7888/Android/");
}

// An empty name is the expected answer for a platform that has no bundle folder name.
struct PlatformCase {
    engine::RuntimePlatform platform;
    std::string name;
};

class PlatformNames : public BundleManagerTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformNames, GetPlatformName) {
    // Replaces the Android player started by SetUp, since the name follows the platform of the
    // running player.
    StartPlayer(engine::PlayerSettings{.platform = GetParam().platform, .dataPath = installFolder.string()});
    EXPECT_EQ(AssetBundles::Utility::GetPlatformName(), GetParam().name);
}

// No name generator is given, so the cases are numbered from 0 by position, and inserting a row
// renumbers those after it. The Windows player has a name, while the Windows editor has none.
INSTANTIATE_TEST_SUITE_P(Cases, PlatformNames,
                         ::testing::Values(PlatformCase{engine::RuntimePlatform::Android, "Android"},
                                           PlatformCase{engine::RuntimePlatform::IPhonePlayer, "iOS"},
                                           PlatformCase{engine::RuntimePlatform::WindowsPlayer, "Windows"},
                                           PlatformCase{engine::RuntimePlatform::OSXPlayer, "OSX"},
                                           PlatformCase{engine::RuntimePlatform::WebGLPlayer, "WebGL"},
                                           PlatformCase{engine::RuntimePlatform::LinuxPlayer, ""},
                                           PlatformCase{engine::RuntimePlatform::WindowsEditor, ""}));

// The interval, log mode, variants and base address are read as the reset in SetUp leaves them.
// The number behind JustErrors is pinned too, so reordering that enum shows up here.
TEST_F(AssetBundleManagerOperationsTest, UtilitySettings) {
    EXPECT_EQ(AssetBundles::Utility::AssetUnloadinterval, 60);
    EXPECT_EQ(AssetBundles::Utility::AssetBundlesOutputPath, "AssetBundles");
    EXPECT_EQ(AssetBundleManager::logMode, LogMode::All);
    EXPECT_EQ(static_cast<int>(LogMode::JustErrors), 1);
    EXPECT_TRUE(AssetBundleManager::ActiveVariants().empty());
    EXPECT_EQ(AssetBundleManager::BaseDownloadingURL(), "");
}

} // namespace
