/*
 * Drives loaders through the resources module and checks their states, handlers, queueing and load
 * budget, for asset bundles as well as scenes. Tests that load real bundles register them before
 * StartModule, then request a load and pump frames until the handler log has the expected number
 * of calls. A queued load stays where it is until Update runs, so assertions placed before the
 * first Update see the untouched loader. Many tests end by comparing the budget with MaxLoading,
 * which catches a unit that was kept or handed back twice.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/resources/AssetResLoader.h"
#include "framework/resources/SceneLoader.h"
#include "tests/framework/resources/ResourcesModuleTestSupport.h"

#include <string>
#include <vector>

using namespace GameFramework;
using resmoduletest::HandlerLog;
using resmoduletest::InfoPtr;
using resmoduletest::ResourcesModuleTest;

namespace {

// Adds scene bundles and a way to use up the budget to the module fixture. The tests call the Add
// helpers before StartModule and FillBudget after it, because FillBudget issues its requests on
// the module.
class ResLoaderTest : public ResourcesModuleTest {
protected:
    /// A scene bundle "scene/maps/<lower>.scnx.pakx" holding the scene `sceneName`.
    void AddSceneBundle(const std::string& sceneName) {
        // The scene keeps its mixed-case name while the bundle path is lowercased: "Arena01" ends
        // up as scene Arena01 inside "scene/maps/arena01.scnx.pakx". The tests look for both
        // spellings.
        engine::TemplateNode root;
        root.name = sceneName + "Root";
        engine::SceneAsset scene(sceneName, {root});
        std::string lower = sceneName;
        // std::tolower is undefined for negative values other than EOF, hence the step through
        // unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        AddBundle("scene/maps/" + lower + ".scnx.pakx", {&scene});
    }
    /// Keeps every budget unit busy with loads of `count` other bundles.
    void FillBudget(HandlerLog& log) {
        // Each started load holds one budget unit, so these requests take the whole budget at the
        // next Update and a request made after them has to wait in the queue.
        for (int i = 0; i < ResourcesModule::MaxLoading; ++i) module->LoadAsset("fill/f" + std::to_string(i), log.Handler());
    }
    // Names and count must match FillBudget: its request for "fill/f0" loads the bundle
    // "fill/f0.pakx".
    void AddFillBundles() {
        for (int i = 0; i < ResourcesModule::MaxLoading; ++i) AddTextBundle("fill/f" + std::to_string(i) + ".pakx");
    }
};

// Follows one loader from None through Loading to Complete, and back to None once its bundle is
// unloaded.
TEST_F(ResLoaderTest, AssetLoaderMovesThroughItsStates) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    // LoadAsset only registers the request; the state moves on with the first Update.
    EXPECT_EQ(loader->state, LoadState::State_None);
    EXPECT_FALSE(loader->isComplete());
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(loader->state, LoadState::State_Loading);
    EXPECT_TRUE(loader->IsLoadRunning());
    EXPECT_EQ(module->loadingLoaders().count(loader), 1u);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    EXPECT_EQ(loader->state, LoadState::State_Complete);
    EXPECT_TRUE(loader->isComplete());
    EXPECT_EQ(loader->info, log.calls[0]);
    // Firing empties the handler list, so a loader that runs again does not call the handlers of
    // an earlier request.
    EXPECT_TRUE(loader->completeHandler.empty());
    EXPECT_EQ(module->loadingLoaders().count(loader), 0u);
    module->UnloadUnusedBundle(loader->info);
    EXPECT_EQ(loader->state, LoadState::State_None);
}

// Ids come from one shared counter that moves on both when a loader is created and when it is
// started, so an id names a run rather than a loader object.
TEST_F(ResLoaderTest, IdsGrowWithEveryCreationAndStart) {
    StartModule();
    const int before = ResLoader::nextId;
    std::shared_ptr<ResLoader> asset = module->CreateLoader(1);
    std::shared_ptr<ResLoader> scene = module->CreateLoader(0);
    EXPECT_EQ(asset->id(), before);
    EXPECT_EQ(scene->id(), before + 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<AssetResLoader>(asset));
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneLoader>(scene));
    // This loader is dropped at once but still uses up an id, before + 2, which is why the first
    // Start below yields before + 3.
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneLoader>(module->CreateLoader(7)));  // any other kind
    asset->SetModule(module);
    asset->bundleName = "x.pakx";
    asset->Start(true);
    EXPECT_EQ(asset->id(), before + 3);
    asset->Start(true);
    EXPECT_EQ(asset->id(), before + 4);
    // Three creations and two starts took five ids in all, before to before + 4, so the counter
    // now stands at before + 5.
    EXPECT_EQ(ResLoader::nextId, before + 5);
}

// The flag given to Start decides the path: true goes straight to Loading, false puts the loader
// into the load queue. Module and bundle name are set by hand first, since these loaders do not
// come from a LoadAsset call.
TEST_F(ResLoaderTest, ImmediateStartOfANewLoaderDoesNotQueue) {
    StartModule();
    std::shared_ptr<ResLoader> loader = module->CreateLoader(1);
    loader->SetModule(module);
    loader->bundleName = "x.pakx";
    loader->Start(true);
    EXPECT_EQ(loader->state, LoadState::State_Loading);
    EXPECT_TRUE(module->loadQueue().empty());
    std::shared_ptr<ResLoader> queued = module->CreateLoader(1);
    queued->SetModule(module);
    queued->bundleName = "y.pakx";
    queued->Start(false);
    ASSERT_EQ(module->loadQueue().size(), 1u);
    EXPECT_EQ(module->loadQueue().front(), queued);
}

// A firing works on the handlers present when it begins. One added from inside a running handler
// is kept for the next firing, so a handler may safely ask for more without being called in a
// loop.
TEST_F(ResLoaderTest, HandlersJoinedLaterWaitForTheNextFiring) {
    StartModule();
    std::shared_ptr<ResLoader> loader = module->CreateLoader(1);
    int first = 0;
    int late = 0;
    float progress = -1.0f;
    loader->AddCompleteHandler([&](InfoPtr) {
        ++first;
        loader->AddCompleteHandler([&](InfoPtr) { ++late; });
    });
    loader->AddProgressHandler([&](float p) { progress = p; });
    // The loader was never started, so firing depends neither on a load nor on a bundle.
    loader->FireEvent();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(loader->progressHandler.empty());
    // The first firing also dropped the progress handlers, so 0.5 reaches nobody and progress
    // keeps its initial -1.
    loader->FireProgress(0.5f);
    EXPECT_EQ(progress, -1.0f);
    // Only the handler added during the first firing is left: first stays at 1 and late goes to 1.
    loader->FireEvent();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

// The throwing handler is registered first on the same bundle. The log gets its call only if the
// exception is caught around the single handler, and the budget is whole only if the end of the
// load still runs.
TEST_F(ResLoaderTest, AThrowingHandlerDoesNotStopTheOthersNorTheEnd) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    module->LoadAsset("a", [](InfoPtr) { throw std::runtime_error("handler failed"); });
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
    EXPECT_EQ(capture->Count("handler failed"), 1);
}

TEST_F(ResLoaderTest, ErrorFiresTheHandlersAndWarns) {
    StartModule();
    std::shared_ptr<ResLoader> loader = module->CreateLoader(1);
    loader->SetModule(module);
    loader->bundleName = "gone.pakx";
    HandlerLog log;
    loader->AddCompleteHandler(log.Handler());
    // The state is forced by hand so that Error can be called without a real load; the assertion
    // after it shows that Error leaves the state as it is.
    loader->state = LoadState::State_Loading;
    loader->Error();
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.calls[0], nullptr);
    EXPECT_EQ(loader->state, LoadState::State_Loading);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "Cant load AB : gone.pakx"), 1);
    // No unit was taken for this loader, so Error must not push the budget above its maximum
    // either.
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
}

// An immediate request bypasses the queue and the pending list, and isBusy stays false while it
// runs. The name is matched without regard to case: "A" here and "a" further down reach the same
// handle.
TEST_F(ResLoaderTest, LoadAssetNowStartsANewLoaderOutsideTheQueue) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAssetNow("A", log.Handler(), {3});
    EXPECT_EQ(loader->state, LoadState::State_Loading);
    EXPECT_TRUE(loader->IsLoadRunning());
    EXPECT_TRUE(module->loadQueue().empty());
    EXPECT_TRUE(module->pendingLoaders().empty());
    EXPECT_FALSE(module->isBusy());
    EXPECT_EQ(log.Count(), 0);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    EXPECT_EQ(log.calls[0]->GetArg<int>(0), 3);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    // Completed: the next immediate request answers before it returns.
    HandlerLog again;
    module->LoadAssetNow("a", again.Handler());
    ASSERT_EQ(again.Count(), 1);
    EXPECT_EQ(again.calls[0], log.calls[0]);
}

// An immediate request for a bundle that is already loading only adds its handler. Starting again
// would open a second bundle operation and take a second reference.
TEST_F(ResLoaderTest, LoadAssetNowOnALoadingLoaderDoesNotLoadTwice) {
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    module->Update(0.0f, 0.0f);
    ASSERT_EQ(loader->state, LoadState::State_Loading);
    ASSERT_EQ(AssetBundleManager::Operations().size(), 1u);
    ASSERT_EQ(module->loadBudget(), ResourcesModule::MaxLoading - 1);
    module->LoadAssetNow("a", log.Handler());
    EXPECT_EQ(AssetBundleManager::Operations().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    // Extra frames give a duplicate completion time to show up as a third call.
    Frames(3);
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(log.calls[0], log.calls[1]);
    // Two requests were answered with one handle holding one reference, so the single unload below
    // is enough to bring the count to 0.
    EXPECT_EQ(RefCount("a.pakx"), 1);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    module->UnloadUnusedBundle(log.calls[0]);
    EXPECT_EQ(RefCount("a.pakx"), 0);
}

// With the budget used up, the loader for "a" is left waiting. The immediate request must remove
// it from the queue as well as start it, or a later Update would start it a second time.
TEST_F(ResLoaderTest, LoadAssetNowTakesALoaderOutOfTheQueue) {
    AddFillBundles();
    AddTextBundle("a.pakx");
    StartModule();
    HandlerLog fill;
    FillBudget(fill);
    HandlerLog log;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("a", log.Handler());
    module->Update(0.0f, 0.0f);
    ASSERT_EQ(module->loadQueue().size(), 1u);
    module->LoadAssetNow("a", log.Handler());
    EXPECT_TRUE(module->loadQueue().empty());
    EXPECT_TRUE(loader->IsLoadRunning());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2 && fill.Count() == ResourcesModule::MaxLoading; }));
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_EQ(RefCount("a.pakx"), 1);
    EXPECT_FALSE(module->isBusy());
}

// A scene load has no bundle handle to give: the handler receives null on success and the loader's
// info stays empty. Success shows in the loader state, the log lines and the active scene instead.
TEST_F(ResLoaderTest, SceneLoadReportsProgressThenOneAndHandsNull) {
    AddSceneBundle("Arena01");
    StartModule();
    HandlerLog log;
    std::vector<float> progress;
    std::vector<int> frames;
    std::shared_ptr<ResLoader> loader = module->LoadScene("Maps/Arena01", log.Handler(), false, [&](float p) {
        progress.push_back(p);
        // Frame numbers are kept beside the values so that the last loop can compare neighbours.
        // It leaves out the final entry, since the closing 1 may share a frame with the report
        // before it: frames 5, 6, 6 pass, 5, 5, 6 do not.
        frames.push_back(engine::Time::FrameCount());
    });
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    EXPECT_EQ(log.calls[0], nullptr);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);
    // At most once per frame before the final 1.
    for (std::size_t i = 1; i + 1 < frames.size(); ++i) EXPECT_LT(frames[i - 1], frames[i]);
    EXPECT_EQ(loader->state, LoadState::State_Complete);
    EXPECT_FALSE(loader->info);
    EXPECT_EQ(capture->Count("Finished loading scene Arena01 in "), 1);
    EXPECT_EQ(capture->Count("当前场景 Arena01"), 1);
    ASSERT_TRUE(engine::SceneManager::GetActiveScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Arena01");
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
}

// Both requests get the same loader, so one Update starts one load and its end answers both
// handlers.
TEST_F(ResLoaderTest, SceneRequestedTwiceInOneFrameStartsOnce) {
    AddSceneBundle("Arena02");
    StartModule();
    HandlerLog log;
    auto first = module->LoadScene("Maps/Arena02", log.Handler(), true);
    auto second = module->LoadScene("Maps/Arena02", log.Handler(), true);
    EXPECT_EQ(first, second);
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(capture->Count("Loading Arena02 from scene/maps/arena02.scnx.pakx bundle"), 1);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    Frames(3);
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(capture->Count("Finished loading scene Arena02"), 1);
}

// The scene is held in the queue by the fill loads when it is asked for again. The second request
// must join the waiting loader; a second queue entry would open the scene twice.
TEST_F(ResLoaderTest, SceneAskedForAgainWhileQueuedLoadsOnce) {
    AddFillBundles();
    AddSceneBundle("Arena03");
    StartModule();
    HandlerLog fill;
    FillBudget(fill);
    HandlerLog log;
    std::shared_ptr<ResLoader> scene = module->LoadScene("Maps/Arena03", log.Handler(), true);
    module->Update(0.0f, 0.0f);
    ASSERT_EQ(module->loadQueue().size(), 1u);
    module->LoadScene("Maps/Arena03", log.Handler(), true);
    module->Update(0.0f, 0.0f);
    EXPECT_EQ(module->loadQueue().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2 && fill.Count() == ResourcesModule::MaxLoading; }, 400));
    Frames(5);
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(capture->Count("Finished loading scene Arena03"), 1);
    EXPECT_EQ(capture->Count("Loading Arena03 from"), 1);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
    // Completed: a new request opens the scene again.
    module->LoadScene("Maps/Arena03", log.Handler(), true);
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 3; }));
    // The capture is not cleared in between, so 2 is the sum of the first load and this one.
    EXPECT_EQ(capture->Count("Finished loading scene Arena03"), 2);
}

// A failed scene load looks the same to its handlers as a finished one: null, after a last
// progress of 1. Callers that wait for either signal are therefore not left hanging.
TEST_F(ResLoaderTest, MissingSceneBundleStillEndsWithProgressOne) {
    StartModule();
    HandlerLog log;
    std::vector<float> progress;
    module->LoadScene("Maps/Nowhere", log.Handler(), false, [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    EXPECT_EQ(log.calls[0], nullptr);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());
}

} // namespace
