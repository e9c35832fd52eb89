/*
 * Checks what callers get when a bundle cannot be loaded, and how bundle downloads are queued.
 * Failures are prepared before StartModule, by listing a bundle without a file or by writing a
 * damaged one; the request then runs through the normal path until its handler is called. The
 * handler still receives a handle, but one that is not ready, while references and budget are
 * given back. The download tests run no transfer: one pauses the download manager first, the other
 * expects the request to be turned down.
 */
#include "framework/kernel/GameFrameworkException.h"
#include "framework/net/transfer/DownloadManager.h"
#include "tests/framework/resources/ResourcesModuleTestSupport.h"

#include <string>
#include <vector>

using namespace GameFramework;
using resmoduletest::HandlerLog;
using resmoduletest::InfoPtr;
using resmoduletest::ResourcesModuleTest;

namespace {

// The test parameter is the kind of damage passed to Break, which has to run before StartModule
// like the other bundle setup.
class BrokenBundle : public ResourcesModuleTest, public ::testing::WithParamInterface<int> {
protected:
    /// 0: not in the index; 1: listed without a file; 2: a file of garbage; 3: a truncated bundle.
    void Break(int kind) {
        switch (kind) {
        case 0: break;
        case 1: List("bad.pakx", {}); break;
        case 2: AddRawBundle("bad.pakx", std::vector<std::uint8_t>(64, 0x5a)); break;
        case 3: {
            engine::AssetBundleWriter writer;
            engine::TextAsset text("main", std::string(200, 'x'));
            writer.AddAsset(text);
            std::vector<std::uint8_t> bytes = writer.ToBytes();
            // Half of a real bundle: the file begins correctly and ends too early, unlike the
            // garbage case, which is wrong from its first byte.
            bytes.resize(bytes.size() / 2);
            AddRawBundle("bad.pakx", bytes);
            break;
        }
        }
    }
};

// The parameter is used as the index into names, so the order must follow the kinds in Break. A
// new kind needs an entry here as well, or the index runs past the array.
std::string BrokenName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"NotInIndex", "NoFile", "Garbage", "Truncated"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenBundle, ::testing::Values(0, 1, 2, 3), BrokenName);

// Runs for each kind of damage. A good bundle is requested alongside, to show that the failure
// neither blocks other loads nor keeps its budget unit.
TEST_P(BrokenBundle, HandlersGetAFailedHandleAndNothingIsKept) {
    Break(GetParam());
    AddTextBundle("good.pakx");
    StartModule();
    HandlerLog bad;
    HandlerLog good;
    std::shared_ptr<ResLoader> loader = module->LoadAsset("bad", bad.Handler(), {std::string("mine")});
    module->LoadAsset("good", good.Handler());
    ASSERT_TRUE(FramesUntil([&] { return bad.Count() == 1 && good.Count() == 1; }));
    const InfoPtr& failed = bad.calls[0];
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->isReady);
    EXPECT_FALSE(failed->MyAssetBundle());
    EXPECT_EQ(failed->mainObject(), nullptr);
    // The failed handle still carries the arguments of the request, so a handler can tell which
    // request went wrong.
    EXPECT_EQ(failed->GetArg<std::string>(0), "mine");
    // Neither the module nor the loader holds on to the failed handle; that is what lets a later
    // request start afresh.
    EXPECT_FALSE(module->GetBundleInfo("bad.pakx"));
    EXPECT_FALSE(loader->info);
    EXPECT_EQ(loader->state, LoadState::State_Error);
    EXPECT_GE(capture->Count(engine::LogType::Error, "加载资源发生错误"), 1);
    // The other load is not held up and the budget is whole again.
    EXPECT_TRUE(good.calls[0]->isReady);
    EXPECT_EQ(module->loadBudget(), ResourcesModule::MaxLoading);
    EXPECT_FALSE(module->isBusy());

    // A later request tries again instead of getting a cached failure.
    module->LoadAsset("bad", bad.Handler());
    Frame();
    // After one frame the retry is either still running or has already failed again, so both
    // outcomes are accepted.
    EXPECT_EQ(loader->state == LoadState::State_Loading || bad.Count() == 2, true);
    ASSERT_TRUE(FramesUntil([&] { return bad.Count() == 2; }));
    EXPECT_NE(bad.calls[1], bad.calls[0]);
    EXPECT_FALSE(bad.calls[1]->isReady);
}

TEST_F(ResourcesModuleTest, AFailedBundleLoadsOnceItsErrorIsClearedAndTheFileMended) {
    AddRawBundle("a.pakx", std::vector<std::uint8_t>(32, 1));
    StartModule();
    HandlerLog log;
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    ASSERT_FALSE(log.calls[0]->isReady);
    engine::TextAsset text("main", "mended");
    engine::AssetBundleWriter writer;
    writer.AddAsset(text);
    // A valid bundle replaces the garbage at the same path, so only an error remembered from the
    // first attempt could still make the second one fail.
    ASSERT_TRUE(writer.WriteToFile(PathOf("a.pakx")));
    module->UnloadAllAssetBundle(std::vector<std::string>{"a"});  // clears the manager's errors
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 2; }));
    ASSERT_TRUE(log.calls[1]->isReady);
    auto* asset = dynamic_cast<engine::TextAsset*>(log.calls[1]->mainObject());
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetText(), "mended");
}

// The dependency itself is fine and only the main bundle lacks its file. The reference taken for
// the dependency must be returned, or it would stay loaded with nobody left to release it.
TEST_F(ResourcesModuleTest, DependencyReferencesGoBackWhenTheBundleFails) {
    AddTextBundle("dep.pakx");
    List("main.pakx", {"dep.pakx"});  // no file
    StartModule();
    HandlerLog log;
    module->LoadAsset("main", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    // The count is read a little later, so the references may go back after the handler has run.
    Frames(2);
    EXPECT_FALSE(log.calls[0]->isReady);
    EXPECT_EQ(RefCount("dep.pakx"), 0);
}

// Both handles bear the name "a.pakx". Unloading must compare the handle itself and not just its
// name, or a late release of the failed one would remove the registered one.
TEST_F(ResourcesModuleTest, ReleasingAFailedHandleLeavesTheLoadedOneAlone) {
    AddRawBundle("a.pakx", std::vector<std::uint8_t>(32, 1));
    StartModule();
    HandlerLog log;
    module->LoadAsset("a", log.Handler());
    ASSERT_TRUE(FramesUntil([&] { return log.Count() == 1; }));
    InfoPtr failed = log.calls[0];
    InfoPtr stranger = std::make_shared<ResourcesInfo>("a.pakx");
    module->RegisterLoaded(module->GetLoader("a.pakx"), stranger, nullptr);
    module->UnloadUnusedBundle(failed);
    EXPECT_EQ(module->GetBundleInfo("a.pakx"), stranger);
}

/// Bundle services whose bundles are all remote.
class RemoteServices : public IBundleServices {
public:
    bool CheckContentIntegrity(std::string_view) override { return true; }
    BundleAssetInfo GetAssetBundleInfo(std::string_view name) override {
        // Local path and remote address are both built from the name, so the test can predict what
        // the download task should contain.
        return BundleAssetInfo(std::string(name), "/local/" + std::string(name), "http://cdn.test/" + std::string(name), 1, false,
                               std::string(name), "", false);
    }
    RawAssetInfo GetRawAssetInfo(std::string_view name) override { return RawAssetInfo(std::string(name), ""); }
    // Nothing counts as local here; for a bundle that is present, DownloadAsset answers -1, as the
    // last test shows.
    bool CheckHaveLocalAsset(std::string_view) override { return false; }
};

// A bundle that is already waiting gets no second task: the repeated call returns the same id. The
// first call queues at priority 0 despite the 5 passed in; the repeated call applies its 7.
TEST_F(ResourcesModuleTest, DownloadAssetQueuesOnceAndRaisesThePriorityAfterwards) {
    StartModule();
    ResourcesModule::SetBundleServices(std::make_shared<RemoteServices>());
    DownloadManager* downloads = DownloadManager::Instance();
    // Has to come before DownloadAsset, or the task could start and leave the list that is
    // inspected below.
    downloads->SetPaused(true);  // queued only: the address leads nowhere
    const int id = module->DownloadAsset("ui/a.pakx", 5);
    ASSERT_NE(id, -1);
    auto infos = downloads->GetAllDownloadInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(downloads->HaveDownTask("http://cdn.test/ui/a.pakx"), id);
    EXPECT_EQ(infos[0].Description(), "/local/ui/a.pakx");
    EXPECT_EQ(infos[0].Priority(), 0);
    EXPECT_EQ(module->DownloadAsset("ui/a.pakx", 7), id);
    infos = downloads->GetAllDownloadInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Priority(), 7);
    EXPECT_EQ(capture->Count("资源已经在等待下载中ui/a.pakx"), 1);
    module->ChangeDownloadPriority(id, 9);
    EXPECT_EQ(downloads->GetAllDownloadInfos()[0].Priority(), 9);
    module->ChangeDownloadPriority(id + 1000, 3);  // unknown task: nothing
    EXPECT_EQ(downloads->GetAllDownloadInfos()[0].Priority(), 9);
}

// Two different reasons lead to -1: the bundle is already there, which is merely logged, or it has
// no address, which is logged as an error. Neither throws nor leaves a task behind.
TEST_F(ResourcesModuleTest, DownloadAssetOfALocalOrAddresslessBundleAnswersMinusOne) {
    AddTextBundle("a.pakx");
    StartModule();
    EXPECT_TRUE(module->CheckLocalAssetHave("a.pakx"));
    EXPECT_EQ(module->DownloadAsset("a.pakx", 1), -1);
    EXPECT_EQ(capture->Count("不进行资源下载-因为资源已经存在与本地=a.pakx"), 1);
    // Not in the index: no local path and no address. Reported, not thrown.
    int id = 0;
    EXPECT_NO_THROW(id = module->DownloadAsset("missing.pakx", 1));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "资源下载失败[missing.pakx]"), 1);
    EXPECT_TRUE(DownloadManager::Instance()->GetAllDownloadInfos().empty());
}

} // namespace
