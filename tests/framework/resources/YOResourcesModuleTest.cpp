// The package-backed resource module: initialisation in the three play modes, the locations it
// forms, its callback, awaitable and synchronous loads.
#include "tests/framework/resources/PackageTestSupport.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/GameFrameworkException.h"
#include "platform/bundlepkg/SimulationParameters.h"

namespace {

using namespace GameFramework;
using namespace packagetest;
using engine::LogType;

/// The shipped content of most tests: one bundle of every kind the loads use.
PackageBuilder ShippedContent(std::string version = "57") {
    // Nothing reaches the disk until the caller uses WriteTo on the returned builder. Asset paths
    // are in lower case because most loads lower the location they are given. The config bundle
    // holds two assets on purpose, so that loading all assets of a bundle can be told from loading
    // one.
    PackageBuilder content(std::move(version));
    content.Bundle("prefabs/ui_main.pakx",
                   {{"ui/main.prefab", std::make_shared<engine::GameObjectTemplate>("main", engine::TemplateNode{})}})
        .Bundle("data/config.pakx", {{"data/config/hero.json", Text("hero", R"([{"id":1}])")},
                                     {"data/config/item.json", Text("item", R"([{"id":2}])")}})
        .Bundle("textures/icon_a.pakx", {{"textures/icon_a.png", std::make_shared<engine::Texture2D>("icon_a", 2, 2)}})
        .Bundle("uiatlas/common/icons.pakx",
                AtlasAssets("uiatlas/common", "icons"))
        .Bundle("scene/map_03.pakx", {{"scene/map_03.scnx", std::make_shared<engine::SceneAsset>("Map_03", std::vector<engine::TemplateNode>(1))}});
    return content;
}

// Fixture for the module tests; the location and bundle form fixtures below derive from it to
// reuse BootHost.
class YOResourcesModuleTest : public PackageTest {
protected:
    /// Ships the content and initialises the module in host mode.
    void BootHost(const PackageBuilder& content = ShippedContent()) {
        // Shipping comes first because initialisation looks for the manifest in this folder. The
        // callback count of 1 is reached on failure too, so isInit is checked separately. A failed
        // ASSERT here leaves only this helper, and the calling test still runs on.
        content.WriteTo(BuiltinFolder());
        ASSERT_EQ(InitModule(), 1);
        ASSERT_TRUE(Module()->isInit);
    }

    /// Runs a task to its end (the package steps in frames) and answers its handle.
    template <class T>
    std::shared_ptr<T> Await(engine::Task<std::shared_ptr<T>> task) {
        // The limit keeps a load that never ends from hanging the test run.
        player->RunUntil([&task] { return task.IsCompleted(); }, 20);
        EXPECT_TRUE(task.IsCompleted());
        // The result is read only from a completed task. An unfinished one is recorded as a
        // failure and gives null, so a test should check the handle before using it.
        return task.IsCompleted() ? task.Result() : nullptr;
    }
};

// ---- Usage ---------------------------------------------------------------------------------

TEST_F(YOResourcesModuleTest, UsageHostModeLoadsAPrefabThroughItsHandler) {
    BootHost();
    EXPECT_EQ(capture->Count("Kairn InitSuccess"), 1);
    // 3 is host mode, the value InitModule passes when the test names no mode.
    EXPECT_EQ(Module()->playMode, 3);
    EXPECT_EQ(Module()->package, bp::PackageSystem::GetDefaultPackage());
    EXPECT_FALSE(Module()->InitFailed());

    std::shared_ptr<YOResourcesModule::AssetHandle> received;
    int calls = 0;
    // The handle is returned at once, before the asset is there; the handler later receives that
    // same handle, as the comparison below shows.
    auto handle = Module()->LoadPrefab("UI/Main", [&](std::shared_ptr<YOResourcesModule::AssetHandle> h) {
        received = std::move(h);
        ++calls;
    }, ObjectArray{7, std::string("seven")});
    // The extra values travel with the handle in args and are not passed to the handler as
    // parameters.
    ASSERT_NE(handle, nullptr);
    player->RunUntil([&] { return calls > 0; }, 10);
    // Two further frames give a wrong second call the chance to happen before calls is compared
    // with 1.
    player->Run(2);

    ASSERT_EQ(calls, 1);
    EXPECT_EQ(received, handle);
    ASSERT_NE(handle->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
    // The pointer form of any_cast gives null when args holds another type, so a mismatch ends in
    // a failed check and not in an exception.
    const auto* args = std::any_cast<ObjectArray>(&handle->args);
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ((*args)[0].Get<int>(), 7);
}

// ---- Locations -----------------------------------------------------------------------------

/// Runs a task to its end and answers its handle's error text.
template <class T>
std::string ErrorOfTask(engine::Player& player, engine::Task<std::shared_ptr<T>> task) {
    // An unfinished task and a missing handle each give their own text. Neither text contains a
    // quoted location, so the comparison in the location test fails with a readable reason.
    player.RunUntil([&task] { return task.IsCompleted(); }, 20);
    if (!task.IsCompleted()) return "task did not end";
    auto handle = task.Result();
    return handle ? handle->LastError() : "no handle";
}

/// Starts a callback load and answers the error text of the handle its handler received.
template <class H>
std::string ErrorOfHandler(engine::Player& player, const std::function<void(std::function<void(std::shared_ptr<H>)>)>& start) {
    // H has to be named by the caller, as in ErrorOfHandler<AH>, because it cannot be deduced from
    // a lambda passed as a std::function.
    std::shared_ptr<H> got;
    start([&got](std::shared_ptr<H> h) { got = std::move(h); });
    player.RunUntil([&got] { return got != nullptr; }, 10);
    return got ? got->LastError() : "no handler call";
}

// One load of an asset that is not shipped. The load has to fail, because the location the package
// was given is read back from its error text.
struct LocationCase {
    const char* name;
    /// Starts the load and answers the handle's error text once it failed.
    std::function<std::string(engine::Player&, YOResourcesModule&)> run;
    const char* expected;  ///< the location the package must have been given
};
// GoogleTest finds this by argument lookup and prints the case name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

// Adds the case parameter to the module fixture, so each row runs as a test of its own on a
// freshly booted module.
class YOResourcesLocationTest : public YOResourcesModuleTest, public ::testing::WithParamInterface<LocationCase> {};

using AH = YOResourcesModule::AssetHandle;
using SH = YOResourcesModule::SceneHandle;
using AAH = YOResourcesModule::AllAssetsHandle;
using M = YOResourcesModule;

// The rows record that the loads do not form locations alike. LoadSpriteAtlas keeps the case and
// gives UIAtlas/Common/Missing.spriteatlas, while LoadSpriteAtlasAsync lowers the same input;
// LoadAllAssets and LoadAssetAsync pass the text on as it is. A new row must name an asset that
// ShippedContent lacks.
const LocationCase kLocationCases[] = {
    {"LoadAssetLowerCases", [](engine::Player& p, M& m) {
         return ErrorOfHandler<AH>(p, [&](auto h) { m.LoadAsset("Icons/Big_A.PNG", h); });
     }, "icons/big_a.png"},
    {"LoadAssetNoExtNameLowerCases", [](engine::Player& p, M& m) {
         // No extension is added either: Data/Levels/L1 only changes to lower case, so a caller
         // has to include any extension the asset needs.
         return ErrorOfHandler<AH>(p, [&](auto h) { m.LoadAssetNoExtName("Data/Levels/L1", h); });
     }, "data/levels/l1"},
    {"LoadPrefabAddsExtension", [](engine::Player& p, M& m) {
         return ErrorOfHandler<AH>(p, [&](auto h) { m.LoadPrefab("UI/Missing", h); });
     }, "ui/missing.prefab"},
    {"LoadSpriteAtlasKeepsCase", [](engine::Player& p, M& m) {
         return ErrorOfHandler<AH>(p, [&](auto h) { m.LoadSpriteAtlas("Common/Missing", h); });
     }, "UIAtlas/Common/Missing.spriteatlas"},
    {"LoadSceneLowerCasesTheName", [](engine::Player& p, M& m) {
         return ErrorOfHandler<SH>(p, [&](auto h) { m.LoadScene("Map_99", h, true); });
     }, "scene/map_99.scnx"},
    {"LoadAllAssetsUnchanged", [](engine::Player& p, M& m) {
         // The location stays in mixed case, so callers of this load must give the exact shipped
         // path.
         return ErrorOfHandler<AAH>(p, [&](auto h) { m.LoadAllAssets("Data/Missing/X.json", h); });
     }, "Data/Missing/X.json"},
    {"LoadAssetAsyncUnchanged",
     [](engine::Player& p, M& m) { return ErrorOfTask(p, m.LoadAssetAsync<engine::TextAsset>("Data/X.TXT")); }, "Data/X.TXT"},
    {"GetSpriteByTextureAddsFolderAndExtension",
     [](engine::Player& p, M& m) { return ErrorOfTask(p, m.GetSpriteByTexture("Icon_B")); }, "textures/icon_b.png"},
    {"GetSpriteByTextureKeepsAGivenFolder",
     [](engine::Player& p, M& m) { return ErrorOfTask(p, m.GetSpriteByTexture("Textures/Icon_B.png")); }, "textures/icon_b.png"},
    {"LoadPrefabAsyncIgnoresTheAssetName",
     [](engine::Player& p, M& m) { return ErrorOfTask(p, m.LoadPrefabAsync("Effects/Hit", "Whatever")); }, "effects/hit.prefab"},
    {"LoadSpriteAtlasAsyncLowerCases",
     [](engine::Player& p, M& m) { return ErrorOfTask(p, m.LoadSpriteAtlasAsync("Common/Missing")); },
     "uiatlas/common/missing.spriteatlas"},
    {"LoadAssetSyncLowerCases", [](engine::Player&, M& m) {
         // The synchronous load is finished when it returns, so the player needs no frames here.
         auto h = m.LoadAssetSync<engine::TextAsset>("Data/Sync/X.TXT");
         return h ? h->LastError() : std::string("no handle");
     }, "data/sync/x.txt"},
};

TEST_P(YOResourcesLocationTest, ThePackageIsAskedForTheFormedLocation) {
    BootHost();
    const LocationCase& c = GetParam();
    const std::string error = c.run(*player, *Module());
    // The quotes make the match exact. Without them textures/icon_b.png would also be found inside
    // textures/textures/icon_b.png, and a folder added twice would go unnoticed.
    EXPECT_NE(error.find(std::string("'") + c.expected + "'"), std::string::npos) << error;
}

// The case name becomes part of the test name, so it may hold only letters and digits and must
// differ from row to row.
INSTANTIATE_TEST_SUITE_P(Forms, YOResourcesLocationTest, ::testing::ValuesIn(kLocationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the location table: there the formed locations appear in errors, here they must
// lead to real assets of the expected type.
TEST_F(YOResourcesModuleTest, FormedLocationsLoadTheShippedAssets) {
    BootHost();
    auto texture = Await(Module()->GetSpriteByTexture("Icon_A"));
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->GetAssetObject<engine::Texture2D>(), nullptr);
    // The short name and the full path form the same location, textures/icon_a.png. The asset
    // objects are compared, not the handles, since two loads may have separate handles for one
    // asset.
    auto sameTexture = Await(Module()->GetSpriteByTexture("Textures/Icon_A.png"));
    EXPECT_EQ(sameTexture->AssetObject(), texture->AssetObject());
    auto atlas = Await(Module()->LoadSpriteAtlasAsync("Common/Icons"));
    EXPECT_NE(atlas->GetAssetObject<engine::SpriteAtlas>(), nullptr) << atlas->LastError();
    auto prefab = Await(Module()->LoadPrefabAsync("UI/Main", "ignored"));
    EXPECT_NE(prefab->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
    auto text = Module()->LoadAssetSync<engine::TextAsset>("Data/Config/Hero.json");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->GetAssetObject<engine::TextAsset>(), nullptr);
    EXPECT_EQ(text->GetAssetObject<engine::TextAsset>()->GetText(), R"([{"id":1}])");
    // GetBundleName maps an asset's location to the bundle that holds it; hero.json and item.json
    // share this one.
    EXPECT_EQ(Module()->GetBundleName("data/config/item.json"), "data/config.pakx");

    std::shared_ptr<YOResourcesModule::AllAssetsHandle> all;
    // One asset's location stands for its whole bundle: asking for hero.json also brings
    // item.json, hence the count of 2. The path is in lower case because this load does not
    // convert it.
    Module()->LoadAllAssets("data/config/hero.json", [&all](auto h) { all = std::move(h); });
    player->RunUntil([&all] { return all != nullptr; }, 10);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->AllAssetObjects().size(), 2u);
}

TEST_F(YOResourcesModuleTest, LoadSceneReplacesTheOpenScenesAndNeverReportsProgress) {
    BootHost();
    // A scene built in code, opened first so that there is something for the loaded scene to
    // replace.
    engine::SceneManager::RegisterScene("Keep", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Keep");
    player->Run(1);
    // Without this check the later test for a missing Keep scene would also pass if it had never
    // opened.
    ASSERT_NE(engine::SceneManager::GetSceneByName("Keep"), nullptr);

    int progressCalls = 0;
    std::shared_ptr<YOResourcesModule::SceneHandle> done;
    // The progress handler is accepted but not called, neither during the load nor at its end, so
    // a loading bar cannot be driven from it.
    auto handle = Module()->LoadScene("Map_03", [&done](auto h) { done = std::move(h); }, true,
                                      [&progressCalls](float) { ++progressCalls; });
    ASSERT_NE(handle, nullptr);
    player->RunUntil([&done] { return done != nullptr; }, 20);
    // Extra frames after completion, so that a late progress call would still be counted.
    player->Run(2);

    ASSERT_EQ(done, handle);
    EXPECT_EQ(handle->Status(), bp::OperationStatus::Succeeded) << handle->LastError();
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Keep"), nullptr) << "single mode replaces the open scenes";
    EXPECT_NE(engine::SceneManager::GetSceneByName("Map_03"), nullptr);
    EXPECT_EQ(progressCalls, 0);
}

TEST_F(YOResourcesModuleTest, ACallerMayDropTheHandleBeforeTheLoadEnds) {
    BootHost();
    engine::Asset* loaded = nullptr;
    int calls = 0;
    // The returned handle is dropped on purpose. The load has to stay alive by itself until the
    // handler has run.
    Module()->LoadAssetNoExtName("Data/Config/Hero.json", [&](std::shared_ptr<YOResourcesModule::AssetHandle> h) {
        // Only the bare pointer is kept, and it is compared with null and never followed, because
        // nothing here holds the asset once the handler returns.
        loaded = h->AssetObject();
        ++calls;
    });
    player->Run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(loaded, nullptr);
}

// ---- Bundle forms through the services -------------------------------------------------------

class YOResourcesFormTest : public YOResourcesModuleTest, public ::testing::WithParamInterface<bp::BundleReadMethod> {};

// The same load call is used for each stored form, so the reading side must pick the matching
// decryption service from the package's own data. The test sees only the final text.
TEST_P(YOResourcesFormTest, ShippedBundlesOfEveryStoredFormLoad) {
    PackageBuilder content("57");
    content.Bundle("data/enciphered.pakx", {{"data/enciphered.txt", Text("enciphered", "secret table")}}, GetParam());
    BootHost(content);
    auto handle = Module()->LoadAssetSync<engine::TextAsset>("data/enciphered.txt");
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->Status(), bp::OperationStatus::Succeeded) << handle->LastError();
    EXPECT_EQ(handle->GetAssetObject<engine::TextAsset>()->GetText(), "secret table");
}

// The form's name becomes the end of the test name, so a failure shows at once which form broke.
INSTANTIATE_TEST_SUITE_P(Forms, YOResourcesFormTest,
                         ::testing::Values(bp::BundleReadMethod::Plain, bp::BundleReadMethod::FileOffset,
                                           bp::BundleReadMethod::Memory, bp::BundleReadMethod::Stream),
                         [](const auto& info) { return std::string(bp::BundleReadMethodName(info.param)); });

// ---- Initialisation ------------------------------------------------------------------------

TEST_F(YOResourcesModuleTest, SecondInitAfterSuccessOnlyReports) {
    BootHost();
    // The repeated call must still answer its own callback, since a caller waiting for it would
    // otherwise be stuck.
    EXPECT_EQ(InitModule(), 1);
    EXPECT_EQ(capture->Count("Kairn InitSuccess"), 1) << "the package is not initialised twice";
    EXPECT_TRUE(Module()->isInit);
}

TEST_F(YOResourcesModuleTest, InitWhileInitialisingReportsOnceToTheLastCallback) {
    ShippedContent().WriteTo(BuiltinFolder());
    int first = 0, second = 0;
    // Both calls are made before a frame runs, so the second arrives while the first is still at
    // work. It replaces the waiting callback and does not start a second initialisation.
    GameFrameEntry::Initialize(Module(), [&first] { ++first; }, ObjectArray{3, TeamType::Team3});
    GameFrameEntry::Initialize(Module(), [&second] { ++second; }, ObjectArray{3, TeamType::Team3});
    player->Run(3);
    // The first callback is lost for good, so code must not hang a needed step on it when another
    // caller may initialise the module as well.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Module()->isInit);
    EXPECT_EQ(capture->Count("Kairn InitSuccess"), 1);
}

TEST_F(YOResourcesModuleTest, FailedInitIsVisibleAndLoadsStillReachThePackage) {
    // Nothing shipped: the package finds no manifest.
    ASSERT_EQ(InitModule(), 1) << "the callback is called on failure too";

    // The callback alone says nothing about success; a caller has to look at isInit or InitFailed.
    EXPECT_FALSE(Module()->isInit);
    EXPECT_TRUE(Module()->InitFailed());
    EXPECT_FALSE(Module()->InitError().empty());
    EXPECT_EQ(capture->Count("Kairn InitFailed"), 1);
    // At least one and not exactly one, because other log lines may carry the same reason.
    EXPECT_GE(capture->Count(LogType::Error, Module()->InitError()), 1) << "the failure is an error line with its reason";

    // A synchronous load needs an initialised package: it gives null and logs an error on each
    // call, so two calls make the two lines counted below.
    EXPECT_EQ(Module()->LoadAssetSync<engine::TextAsset>("data/config/hero.json"), nullptr);
    EXPECT_EQ(Module()->LoadAssetSync<engine::TextAsset>("data/config/hero.json"), nullptr);
    EXPECT_EQ(capture->Count(LogType::Error, "not Initialize"), 2);

    std::shared_ptr<YOResourcesModule::AssetHandle> got;
    // The callback load behaves differently after a failed initialisation: it returns a handle,
    // and its handler receives that handle with status Failed. Before any Init the same call gives
    // null and no handler call.
    auto handle = Module()->LoadAsset("data/config/hero.json", [&got](auto h) { got = std::move(h); });
    player->Run(2);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(got, handle);
    EXPECT_EQ(handle->Status(), bp::OperationStatus::Failed);
    EXPECT_EQ(handle->AssetObject(), nullptr);
}

TEST_F(YOResourcesModuleTest, InitAfterAFailureRunsAgain) {
    ASSERT_EQ(InitModule(), 1);
    ASSERT_TRUE(Module()->InitFailed());

    // Shipping the content between the two calls removes the cause of the first failure, so the
    // second one can succeed.
    ShippedContent().WriteTo(BuiltinFolder());
    ASSERT_EQ(InitModule(), 1);
    EXPECT_TRUE(Module()->isInit);
    EXPECT_FALSE(Module()->InitFailed());
    // The old reason is cleared along with the failed state, so a stale error cannot be taken for
    // a new one.
    EXPECT_TRUE(Module()->InitError().empty());
    EXPECT_EQ(capture->Count("Kairn InitSuccess"), 1);
}

TEST_F(YOResourcesModuleTest, OfflineModeUsesTheShippedContentWithoutTheRemoteHost) {
    ShippedContent().WriteTo(BuiltinFolder());
    ASSERT_EQ(InitModule(YOResourcesModule::OfflineMode), 1);
    EXPECT_TRUE(Module()->isInit);
    EXPECT_EQ(Module()->package->GetPlayMode(), bp::PlayMode::Offline);
    // No team was asked for its CDN root, so offline mode does not even form a remote address.
    EXPECT_TRUE(packageSdk->askedTeams.empty());
    EXPECT_NE(Module()->LoadAssetSync<engine::TextAsset>("data/config/hero.json")->AssetObject(), nullptr);
}

TEST_F(YOResourcesModuleTest, EditorSimulationReadsTheSimulatedFolder) {
    // The content goes only into the simulated folder and not into BuiltinFolder, so success
    // proves which of the two was read.
    ShippedContent().WriteTo(bp::SimulationParameters::SimulateManifestFolder("DefaultPackage"));
    ASSERT_EQ(InitModule(YOResourcesModule::EditorSimulateMode), 1);
    EXPECT_TRUE(Module()->isInit);
    EXPECT_EQ(Module()->package->GetPlayMode(), bp::PlayMode::EditorSimulate);
}

TEST_F(YOResourcesModuleTest, AnUnknownPlayModeFailsTheInitialisation) {
    // Valid content is in place, so the mode is the only thing left that can make this
    // initialisation fail.
    ShippedContent().WriteTo(BuiltinFolder());
    ASSERT_EQ(InitModule(7), 1);
    EXPECT_FALSE(Module()->isInit);
    EXPECT_TRUE(Module()->InitFailed());
    // The reason has to name the refused value, 7, so that the log shows what was passed.
    EXPECT_NE(Module()->InitError().find("7"), std::string::npos);
    // The package object exists even after the refusal; a pointer that is not null does not mean
    // the package can be used.
    EXPECT_FALSE(Module()->package->IsInitialized());
}

TEST_F(YOResourcesModuleTest, InitWithoutPlayModeAndTeamIsMisuse) {
    // Arguments that are absent or of the wrong type throw straight from Init. A play mode that is
    // a number but unknown, such as 7 in the test above, is instead reported through InitFailed
    // and the callback.
    EXPECT_THROW(Module()->Init({}), GameFrameworkException);
    EXPECT_THROW(Module()->Init(ObjectArray{std::string("3"), 0}), GameFrameworkException);
    EXPECT_THROW(Module()->Init(ObjectArray{3, std::string("Team3")}), GameFrameworkException);
}

TEST_F(YOResourcesModuleTest, LoadsBeforeInitAnswerNoneAndNeverCallBack) {
    int calls = 0;
    // A null return means that no handler call will follow, so a caller that waits for the handler
    // must check the returned handle first.
    EXPECT_EQ(Module()->LoadAsset("a/b", [&calls](auto) { ++calls; }), nullptr);
    EXPECT_EQ(Module()->LoadAssetSync<engine::TextAsset>("a/b"), nullptr);
    EXPECT_EQ(Module()->LoadAssetSync<engine::TextAsset>("a/b"), nullptr);
    // The awaitable load ends with a null result and does not wait for a later Init, so awaiting
    // code is not blocked but has to test for null.
    auto task = Module()->LoadAssetAsync<engine::TextAsset>("a/b");
    player->Run(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(calls, 0);
    // One line for the callback load, two for the synchronous ones and one for the awaitable one.
    EXPECT_EQ(capture->Count(LogType::Error, "not Initialize"), 4);
}

TEST_F(YOResourcesModuleTest, AModuleMadeAfterAHostShutdownFindsThePackageReady) {
    BootHost();
    // Shutdown ends the module, but the package stays initialised in the package system. The next
    // module has to take it over as it is.
    GameFrameEntry::Shutdown();
    capture->Clear();
    ASSERT_EQ(InitModule(), 1);
    EXPECT_TRUE(Module()->isInit);
    EXPECT_NE(Module()->LoadAssetSync<engine::TextAsset>("data/config/hero.json")->AssetObject(), nullptr);

    GameFrameEntry::Shutdown();
    // The package is still in host mode from the first boot, so asking for offline mode fails
    // although the content is shipped. InitModule again answers 1, as the callback also runs on
    // failure.
    ASSERT_EQ(InitModule(YOResourcesModule::OfflineMode), 1);
    EXPECT_TRUE(Module()->InitFailed()) << "the package cannot change its play mode";
}

// ---- Remote address ------------------------------------------------------------------------

TEST_F(YOResourcesModuleTest, HostServerUrlJoinsCdnRootPackageNameAndInstallVersion) {
    // Works without an initialised module, since the address comes from the SDK services alone:
    // CDN root of the team, then package name, then install version.
    const std::string url = YOResourcesModule::GetHostServerURL(TeamType::Team4);
    EXPECT_EQ(url, packageSdk->cdnRoot + "/team4/com.arena.game/1.0.0");
    EXPECT_EQ(capture->Count("GetHostServerURL==" + url), 1);
    // One address costs one question to the SDK, asked for exactly the team that was passed in.
    ASSERT_EQ(packageSdk->askedTeams.size(), 1u);
    EXPECT_EQ(packageSdk->askedTeams[0], TeamType::Team4);
}

TEST_F(YOResourcesModuleTest, HostInitAsksTheCdnRootOfItsTeam) {
    ShippedContent().WriteTo(BuiltinFolder());
    ASSERT_EQ(InitModule(3, TeamType::Team5), 1);
    // Host initialisation asks twice, each time for the team given to Init; Team5 differs from the
    // Team4 and Team3 used elsewhere, so a fixed team would be noticed.
    EXPECT_EQ(packageSdk->askedTeams, (std::vector<TeamType>{TeamType::Team5, TeamType::Team5}));
}

} // namespace
