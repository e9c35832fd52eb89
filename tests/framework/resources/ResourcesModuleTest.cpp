/*
 * Runs the classic resource module against real bundle files: a test writes its bundles, calls
 * StartModule, makes requests and steps frames until the completion handlers have recorded their
 * handles. Bundles have to be added before StartModule, because the index handed to the bundle
 * services is built there from the lines listed so far. Most checks then compare three views of
 * one bundle: the loader kept under the bundle name, the handle given to the handlers, and the
 * bundle manager's reference count, where -1 means not opened and 0 means opened but unreferenced.
 */
#include "framework/resources/AssetResLoader.h"
#include "framework/resources/ResourcesMono.h"
#include "framework/resources/SceneLoader.h"
#include "framework/resources/VersionMondule.h"
#include "tests/framework/resources/ResourcesModuleTestSupport.h"

#include <string>
#include <vector>

using namespace GameFramework;
using resmoduletest::HandlerLog;
using resmoduletest::InfoPtr;
using resmoduletest::ResourcesModuleTest;

namespace {

// One request followed from start to end. LoadAsset returns its loader at once, the later frames
// do the work, and the handler then gets the handle that GetBundleInfo also answers with.
TEST_F(ResourcesModuleTest, UsageExample) {
    AddTextBundle("text/hello.pakx", "hello", "hi there");
    StartModule();
    HandlerLog log;
    // The requested name is lowercased and given the bundle extension, so "Text/Hello" finds the
    // bundle added as "text/hello.pakx". The list at the end travels with the request and comes
    // back through GetArg.
    std::shared_ptr<ResLoader> loader = module->LoadAsset("Text/Hello", log.Handler(), {std::string("arg")});
    EXPECT_EQ(loader->bundleName, "text/hello.pakx");
    EXPECT_EQ(loader->state, LoadState::State_None);  // starts at the next step
    // An ASSERT, because calls[0] below would read past the end of the vector if no handler had
    // run.
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    const InfoPtr& info = log.calls[0];
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isReady);
    EXPECT_EQ(info->bundleName, "text/hello.pakx");
    auto* text = dynamic_cast<engine::TextAsset*>(info->mainObject());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "hi there");
    EXPECT_EQ(info->GetArg<std::string>(0), "arg");
    EXPECT_EQ(module->GetBundleInfo("text/hello.pakx"), info);
    EXPECT_EQ(loader->state, LoadState::State_Complete);
    EXPECT_EQ(RefCount("text/hello.pakx"), 1);
    EXPECT_FALSE(module->isBusy());
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
}

// No bundle is added and no frame is run: the names are settled inside the request call, so the
// loaders can be checked while they are still pending.
TEST_F(ResourcesModuleTest, RequestNamesFollowTheirKind) {
    StartModule();
    struct Case {
        const char* label;
        std::function<std::shared_ptr<ResLoader>()> request;
        const char* bundleName;
    };
    // All four names are lowercased, but what is added differs. LoadAsset appends ".pakx",
    // LoadPrefab appends ".prefab.pakx", LoadScene puts "scene/" in front and ".scnx.pakx" behind,
    // and LoadAssetNoExtName appends nothing, so "Data/Raw.BIN" becomes "data/raw.bin".
    const std::vector<Case> cases = {
        {"LoadAsset", [&] { return module->LoadAsset("UI/Icon", nullptr); }, "ui/icon.pakx"},
        {"LoadAssetNoExtName", [&] { return module->LoadAssetNoExtName("Data/Raw.BIN", nullptr); }, "data/raw.bin"},
        {"LoadPrefab", [&] { return module->LoadPrefab("Roles/Hero", nullptr); }, "roles/hero.prefab.pakx"},
        {"LoadScene", [&] { return module->LoadScene("Maps/Arena01", nullptr, false); }, "scene/maps/arena01.scnx.pakx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<ResLoader> loader = c.request();
        EXPECT_EQ(loader->bundleName, c.bundleName);
        EXPECT_EQ(module->GetLoader(c.bundleName), loader);
    }
    auto scene = std::dynamic_pointer_cast<SceneLoader>(module->GetLoader("scene/maps/arena01.scnx.pakx"));
    ASSERT_TRUE(scene);
    // The scene name is the last part of the requested path in its original case: "Maps/Arena01"
    // gives "Arena01", although the bundle name is lowercase.
    EXPECT_EQ(scene->sceneName, "Arena01");
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetResLoader>(module->GetLoader("ui/icon.pakx")));
    // No step has run, so the four requests are all still pending, and pending requests alone are
    // enough to make the module busy.
    EXPECT_EQ(static_cast<int>(module->pendingLoaders().size()), 4);
    EXPECT_TRUE(module->isBusy());
}

// Names that differ only in case meet in one loader. Both handlers are kept and run, while a
// single bundle operation and a single reference serve them.
TEST_F(ResourcesModuleTest, TwoRequestsInOneFrameShareOneLoadAndHandle) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog first;
    HandlerLog second;
    auto loaderA = module->LoadAsset("A", first.Handler(), {1});
    auto loaderB = module->LoadAsset("a", second.Handler(), {2});
    EXPECT_EQ(loaderA, loaderB);
    EXPECT_EQ(module->LoaderCount(), 1);
    Frame();
    EXPECT_EQ(AssetBundleManager::Operations().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return first.Count() + second.Count() == 2; }));
    // Two more frames give a handler that wrongly stayed registered the chance to run again before
    // the counts are checked.
    Frames(2);
    ASSERT_EQ(first.Count(), 1);
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(first.calls[0], second.calls[0]);
    // The second request arrived before the load began, so its argument 2 replaced the 1 of the
    // first, and both handlers see it in the shared handle.
    EXPECT_EQ(first.calls[0]->GetArg<int>(0), 2);
    EXPECT_EQ(RefCount("a.pakx"), 1);
}

// A request for a loaded bundle is answered from the existing handle, yet never inside the
// LoadAsset call: callers can rely on the handler running later, in the module's step.
TEST_F(ResourcesModuleTest, LoadedBundleAnswersWithTheSameHandleAtTheNextStep) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog first;
    module->LoadAsset("a", first.Handler(), {1});
    ASSERT_TRUE(FramesUntil([&] { return first.Count() == 1; }));
    HandlerLog again;
    module->LoadAsset("a", again.Handler(), {2});
    EXPECT_EQ(again.Count(), 0);
    // Only the module's step, without a player frame, which shows that the answer needs no bundle
    // operation to advance.
    module->Update(0.0f, 0.0f);
    ASSERT_EQ(again.Count(), 1);
    EXPECT_EQ(again.calls[0], first.calls[0]);
    // Arguments of later requests stay with the loader.
    EXPECT_EQ(again.calls[0]->GetArg<int>(0), 1);
    EXPECT_TRUE(AssetBundleManager::Operations().empty());
    // The repeated request takes no further reference, so one release is enough however often the
    // bundle was asked for.
    EXPECT_EQ(RefCount("a.pakx"), 1);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
}

// More requests than the budget allows: the surplus waits in the queue, and each finished load has
// to give its unit back for the rest to start.
TEST_F(ResourcesModuleTest, BudgetCapsRunningLoadsAtMaxLoading) {
    constexpr int kRequests = 150;
    for (int i = 0; i < kRequests; ++i) AddTextBundle("many/b" + std::to_string(i) + ".pakx");
    StartModule();
    HandlerLog log;
    for (int i = 0; i < kRequests; ++i) module->LoadAsset("many/b" + std::to_string(i), log.Handler());
    // A single step without a player frame, so the counts below show the moment when the units
    // have been handed out.
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(module->loadBudget(), 0);
    // With MaxLoading at 100, the 150 requests leave 50 waiting. b0 to b99 have started and b100
    // is at the front, so the literal name below has to change along with the limit.
    EXPECT_EQ(static_cast<int>(module->loadQueue().size()), kRequests - ResourcesModule::MaxLoading);
    EXPECT_EQ(static_cast<int>(AssetBundleManager::Operations().size()), ResourcesModule::MaxLoading);
    // The queue holds the latest requests; the first ones started.
    EXPECT_EQ(module->loadQueue().front()->bundleName, "many/b100.pakx");
    bool withinBudget = true;
    // FramesUntil asks the condition before each frame and once more at the end, so the budget is
    // sampled between all frames. The limit of 400 frames replaces the default of 200.
    const bool done = FramesUntil(
        [&] {
            withinBudget = withinBudget && module->loadBudget() >= 0 && module->loadBudget() <= ResourcesModule::MaxLoading;
            return log.Count() == kRequests;
        },
        400);
    ASSERT_TRUE(done);
    EXPECT_TRUE(withinBudget);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_TRUE(module->loadQueue().empty());
    EXPECT_FALSE(module->isBusy());
    for (const InfoPtr& info : log.calls) EXPECT_TRUE(info && info->isReady);
}

// Answers for an already loaded bundle take no unit of the budget. If they gave one back all the
// same, the four repeated requests here would lift the budget above MaxLoading.
TEST_F(ResourcesModuleTest, EndsThatTookNoUnitDoNotRaiseTheBudget) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    for (int i = 0; i < 3; ++i) {
        module->LoadAsset("a", log.Handler());
        Frame();
    }
    module->LoadAssetNow("a", log.Handler());
    // One load, three answers from the loaded bundle and one from LoadAssetNow make 5. No frame
    // runs after LoadAssetNow, so it has called its handler before returning.
    EXPECT_EQ(log.Count(), 5);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
}

// Releasing clears the handle and resets the loader to its starting state. The isReleased mark is
// what keeps a second release from lowering the reference count again.
TEST_F(ResourcesModuleTest, ReleaseGivesTheReferenceBackAndASecondReleaseOnlyWarns) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    InfoPtr info = log.calls[0];
    module->UnloadUnusedBundle(info);
    EXPECT_TRUE(info->isReleased);
    EXPECT_FALSE(info->MyAssetBundle());
    EXPECT_TRUE(info->GetArgs().empty());
    EXPECT_FALSE(module->GetBundleInfo("a.pakx"));
    EXPECT_EQ(loader->state, LoadState::State_None);
    EXPECT_FALSE(loader->info);
    // The count is 0 and not -1: releasing one handle gives up the reference but leaves the bundle
    // opened in the manager.
    EXPECT_EQ(RefCount("a.pakx"), 0);
    EXPECT_EQ(capture->Count("准备卸载资源：[a.pakx]"), 1);

    module->UnloadUnusedBundle(info);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "卸载资源失败,资源已经被释放了[a.pakx]"), 1);
    EXPECT_EQ(RefCount("a.pakx"), 0);
}

// Release by name applies the same naming as LoadAsset, so "UI/A" reaches the handle of
// "ui/a.pakx". A name without a handle ends in a warning that shows the converted name.
TEST_F(ResourcesModuleTest, ReleaseByNameFindsTheHandleOrWarns) {
    AddTextBundle("ui/a.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("UI/A", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    module->UnloadUnusedBundle(std::string("UI/A"));
    EXPECT_TRUE(log.calls[0]->isReleased);
    module->UnloadUnusedBundle(std::string("UI/Missing"));
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "卸载资源失败，未找到资源：[ui/missing.pakx]"), 1);
}

// The loader survives a release and is used again, but the handle is not: the old one stays
// released and the new load fills a fresh one.
TEST_F(ResourcesModuleTest, RequestAfterReleaseLoadsAnewWithANewHandle) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    module->UnloadUnusedBundle(log.calls[0]);
    module->LoadAsset("a", log.Handler());
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(loader->state, LoadState::State_Loading);
    // An operation is running again, so the second request really loads and is not answered from
    // the released handle.
    EXPECT_EQ(AssetBundleManager::Operations().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    EXPECT_EQ(module->GetLoader("a.pakx"), loader);
    EXPECT_NE(log.calls[1], log.calls[0]);
    EXPECT_TRUE(log.calls[1]->isReady);
    EXPECT_TRUE(log.calls[1]->mainObject());
    EXPECT_EQ(RefCount("a.pakx"), 1);
}

// The config bundle is kept even when the caller asks to keep nothing.
TEST_F(ResourcesModuleTest, UnloadAllWithAnEmptyListKeepsOnlyTheConfigBundle) {
    AddTextBundle("data/config.pakx");
    AddTextBundle("a.pakx");
    AddTextBundle("b.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("data/config", log.Handler());
    module->LoadAsset("a", log.Handler());
    module->LoadAsset("b", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 3; }));
    std::vector<std::string> keep;
    module->UnloadAllAssetBundle(keep);
    // This form takes the caller's own vector and adds the config entry to it, so the list comes
    // back changed.
    EXPECT_EQ(keep, std::vector<std::string>{"data/config"});
    EXPECT_TRUE(module->GetBundleInfo("data/config.pakx"));
    EXPECT_FALSE(module->GetBundleInfo("a.pakx"));
    EXPECT_FALSE(module->GetBundleInfo("b.pakx"));
    EXPECT_EQ(module->LoaderCount(), 1);
    EXPECT_EQ(RefCount("data/config.pakx"), 1);
    // Unloading everything closes the dropped bundles, hence -1, where the release of a single
    // handle leaves 0.
    EXPECT_EQ(RefCount("a.pakx"), -1);
    EXPECT_EQ(RefCount("b.pakx"), -1);
    EXPECT_EQ(capture->Count("ResourcesModule:开始卸载所有资源"), 1);
    EXPECT_EQ(capture->Count("ResourcesModule:保留资源[data/config.pakx]"), 1);
    EXPECT_EQ(capture->Count("ResourcesModule：开始卸载资源异常，_loaderCache个数[3]和_loadedAssetBundle个数[3]"), 1);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
}

TEST_F(ResourcesModuleTest, UnloadAllArrayFormCopiesAndReportsDuplicates) {
    AddTextBundle("data/config.pakx");
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("data/config", log.Handler());
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    // A const list cannot bind to the form that adds to the caller's vector. The copy gets the
    // config entry added, and "Data/Config" converts to the same bundle name, which is why one
    // duplicate is reported.
    const std::vector<std::string> keep = {"A", "Data/Config"};
    module->UnloadAllAssetBundle(keep);
    EXPECT_EQ(keep.size(), 2u);
    EXPECT_TRUE(module->GetBundleInfo("a.pakx"));
    EXPECT_TRUE(module->GetBundleInfo("data/config.pakx"));
    EXPECT_EQ(capture->Count("ResourcesModule:资源重复[data/config.pakx]"), 1);
}

// A caller may still hold a handle after everything was unloaded. That handle has to be marked
// released, or giving it back later would take away the reference of the bundle opened anew under
// the same name.
TEST_F(ResourcesModuleTest, DroppedHandlesAreReleasedSoTheyCannotTouchAReopenedBundle) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    InfoPtr old = log.calls[0];
    module->UnloadAllAssetBundle(std::vector<std::string>{});
    EXPECT_TRUE(old->isReleased);
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    ASSERT_EQ(RefCount("a.pakx"), 1);
    // The stale handle only causes the warning; the count stays at 1 and the new handle remains
    // registered.
    module->UnloadUnusedBundle(old);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "卸载资源失败,资源已经被释放了[a.pakx]"), 1);
    EXPECT_EQ(RefCount("a.pakx"), 1);
    EXPECT_EQ(module->GetBundleInfo("a.pakx"), log.calls[1]);
    EXPECT_TRUE(log.calls[1]->mainObject());
}

// Unloading resets the loader even though its bundle is on the keep list and still loading. A
// loader left in State_Loading would not start again for the next request; here both handlers are
// answered, with the same handle.
TEST_F(ResourcesModuleTest, UnloadAllDuringAKeptLoadLetsTheNextRequestLoad) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    // One frame starts the load without finishing it, which is the state this test needs.
    Frame();
    ASSERT_EQ(loader->state, LoadState::State_Loading);
    module->UnloadAllAssetBundle(std::vector<std::string>{"a"});
    EXPECT_EQ(loader->state, LoadState::State_None);
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    EXPECT_EQ(log.calls[0], log.calls[1]);
    EXPECT_TRUE(log.calls[0]->isReady);
}

// The atlas name alone is enough: "Main" leads to "uiatlas/main.spriteatlas.pakx", the name the
// LoadAsset call below produced.
TEST_F(ResourcesModuleTest, UnloadAtlasForceReleasesAndUnloadsAtOnce) {
    engine::Texture2D texture("atlas_tex", 2, 2);
    engine::Sprite sprite("a", &texture, engine::Rect(0, 0, 2, 2));
    engine::SpriteAtlas atlas("Main");
    atlas.AddSprite(&sprite);
    AddBundle("uiatlas/main.spriteatlas.pakx", {&atlas, &texture});
    StartModule();
    HandlerLog log;
    module->LoadAsset("UIAtlas/Main.spriteatlas", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    ASSERT_EQ(RefCount("uiatlas/main.spriteatlas.pakx"), 1);
    module->UnloadAtlasForce("Main");
    EXPECT_TRUE(log.calls[0]->isReleased);
    // Forced unloading closes the bundle at once, so the count is -1 instead of the 0 an ordinary
    // release leaves.
    EXPECT_EQ(RefCount("uiatlas/main.spriteatlas.pakx"), -1);
    module->UnloadAtlasForce("Other");
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "图集资源未通过ResourcesModule加载，跳过此步骤"), 1);
}

// Covers the whole life of the module: started, initialised again while running, shut down with a
// request outstanding, and started once more.
TEST_F(ResourcesModuleTest, InitTwiceCallsBackAndShutdownRemovesTheHost) {
    StartModule();
    ASSERT_TRUE(module->isInit);
    ASSERT_TRUE(module->routineHost());
    EXPECT_TRUE(module->bundleManager());
    EXPECT_TRUE(engine::GameObject::Find(ResourcesMono::ObjectName));
    int called = 0;
    // The module is already initialised, so the callback runs inside this call; no frame is
    // stepped before the check.
    GameFrameEntry::Initialize(module, [&] { ++called; });
    EXPECT_EQ(called, 1);
    // Leaves a pending loader behind, so that Shutdown has something to drop.
    module->LoadAsset("a", nullptr);
    module->Shutdown();
    EXPECT_FALSE(module->isInit);
    EXPECT_FALSE(module->bundleManager());
    EXPECT_EQ(module->LoaderCount(), 0);
    EXPECT_TRUE(module->pendingLoaders().empty());
    // This frame also calls Update on the module that was shut down, which has to tolerate it. The
    // host object is looked up only once the frame is over.
    Frame();
    EXPECT_FALSE(engine::GameObject::Find(ResourcesMono::ObjectName));
    GameFrameEntry::Initialize(module, nullptr);
    EXPECT_TRUE(module->isInit);
    EXPECT_TRUE(module->routineHost());
}

// While UseNewRes is set, Update leaves the pending list untouched. The request is not lost: the
// first step after the switch is cleared picks it up.
TEST_F(ResourcesModuleTest, StepDoesNothingWithTheNewBackEnd) {
    AddTextBundle("a.pakx");
    StartModule();
    module->LoadAsset("a", nullptr);
    AppSetting::UseNewRes = true;
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(module->pendingLoaders().size(), 1u);
    AppSetting::UseNewRes = false;
    module->Update(0.0f, 0.0f);
    EXPECT_TRUE(module->pendingLoaders().empty());
}

// Services set through ResourcesModule are read back through VersionMondule, so both classes share
// one slot and replacing the services in one replaces them in the other.
TEST_F(ResourcesModuleTest, BundleServicesAreTheVersionModulesSlot) {
    StartModule();
    EXPECT_EQ(ResourcesModule::bundleServices(), services);
    EXPECT_EQ(VersionMondule::InstalledBundleServices(), services);
    EXPECT_TRUE(module->CheckLocalAssetHave("a.pakx") == services->CheckHaveLocalAsset("a.pakx"));
}

} // namespace
