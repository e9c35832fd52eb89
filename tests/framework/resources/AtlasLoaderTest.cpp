/*
 * Drives an atlas loader through the engine's static atlas request and checks when, how often and
 * with what a request is answered. The fixture writes small atlas bundles and starts the classic
 * back end; a test then attaches a loader, which listens while it is enabled. If the atlas bundle
 * is open, the answer comes inside the call. Otherwise the loader keeps the callback waiting under
 * the bundle's path and reloads over later frames, so tests check the state right after the
 * request, then step and check again.
 */
#include "framework/resources/AtlasLoader.h"

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/GameObject.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "tests/framework/resources/FacadeTestSupport.h"

using namespace GameFramework;
using facadetest::FacadeTest;

namespace {

/// Answers one request received.
struct Answer {
    // Tells an unanswered request from one answered with null, since `atlas` is null in both
    // cases.
    int calls = 0;
    engine::SpriteAtlas* atlas = nullptr;
    // The callback captures this object's address, so an Answer must stay in place, neither copied
    // nor moved, for as long as its request may still be answered.
    engine::SpriteAtlasManager::AtlasCallback Callback() {
        return [this](engine::SpriteAtlas* a) {
            ++calls;
            atlas = a;
        };
    }
};

class AtlasLoaderTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // The flag is static and outlives a test, so it is cleared here and again in TearDown;
        // left set, it would silence the loaders of later tests.
        AtlasLoader::IsDisabled = false;
        common.emplace("Common", 4, 4, std::vector<std::pair<std::string, engine::Rect>>{{"ok", engine::Rect(0, 0, 2, 2)}});
        shop.emplace("Shop", 4, 4, std::vector<std::pair<std::string, engine::Rect>>{{"buy", engine::Rect(0, 0, 2, 2)}});
        // Order inside a bundle counts: a reload hands over the first asset, so the atlas goes
        // before its texture page.
        AddBundle("uiatlas/common.spriteatlas.pakx", {common->atlas.get(), common->page.get()});
        AddBundle("uiatlas/shop.spriteatlas.pakx", {shop->atlas.get(), shop->page.get()});
        pageFirst.emplace("PageFirst", 4, 4, std::vector<std::pair<std::string, engine::Rect>>{{"x", engine::Rect(0, 0, 1, 1)}});
        // With the page first, a reload of this bundle hands over a texture, although the atlas
        // can still be found once the bundle is open.
        AddBundle("uiatlas/pagefirst.spriteatlas.pakx", {pageFirst->page.get(), pageFirst->atlas.get()});
        // A request for this one gets as far as starting a reload, and the failure shows only when
        // that load ends.
        ListMissingBundle("uiatlas/gone.spriteatlas.pakx");
        WriteBundles();
        StartClassicBackEnd();
    }
    void TearDown() override {
        AtlasLoader::IsDisabled = false;
        FacadeTest::TearDown();
    }

    // The component hangs on an engine object, so the returned pointer is good only until that
    // object is destroyed. The auto-load flag is set after the component is attached, so it has to
    // take effect at request time.
    AtlasLoader* MakeLoader(bool autoLoad = true) {
        auto* go = engine::GameObject::Create("AtlasLoader");
        auto* loader = go->AddComponent<AtlasLoader>();
        loader->isAutoLoaderAtlas = autoLoad;
        return loader;
    }
    /// Opens the atlas bundle through the classic facade and waits for it.
    void OpenThroughFacade(const std::string& tag) {
        // The callback writes to this local by reference, which is why the wait happens inside the
        // helper. A failed assertion here leaves only the helper, and the calling test goes on.
        bool done = false;
        ResLoadHelper::LoadAsset("UIAtlas/" + tag + ".spriteatlas", [&](std::shared_ptr<ResourcesInfo>) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    static int Loaders() { return GameFrameEntry::GetModule<ResourcesModule>()->LoaderCount(); }

    // Built in SetUp, after the base fixture is ready. AddBundle gets raw pointers into these
    // sources, so they are kept as members rather than locals.
    std::optional<facadetest::AtlasSource> common, shop, pageFirst;
};

TEST_F(AtlasLoaderTest, AnswersFromALoadedBundleDuringTheRequest) {
    MakeLoader();
    OpenThroughFacade("Common");
    // Taken after the bundle was opened, so growth beyond this count could only come from the
    // request itself.
    const int loaders = Loaders();

    Answer answer;
    EXPECT_TRUE(engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback()));
    EXPECT_EQ(answer.calls, 1);
    ASSERT_NE(answer.atlas, nullptr);
    EXPECT_EQ(answer.atlas->GetName(), "Common");
    EXPECT_NE(answer.atlas->GetSprite("ok"), nullptr);
    EXPECT_EQ(Loaders(), loaders);
    EXPECT_TRUE(GameFrameEntry::GetModule<ResourcesModule>()->pendingLoaders().empty());
    EXPECT_EQ(capture->Count("RequestAtlas:Common"), 1);
}

TEST_F(AtlasLoaderTest, ReloadsAMissingAtlasThroughTheClassicFacade) {
    AtlasLoader* loader = MakeLoader();
    Answer answer;
    engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback());
    // No frame has run yet: the request is waiting, not refused. The atlas name has become a
    // lower-case bundle path, "Common" giving "uiatlas/common.spriteatlas.pakx", and that path is
    // the key for the loader and for the pending count.
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(capture->Count("图集资源包未加载：uiatlas/common.spriteatlas.pakx"), 1);
    EXPECT_EQ(capture->Count("Common图集未找到，重新加载"), 1);
    EXPECT_NE(GameFrameEntry::GetModule<ResourcesModule>()->GetLoader("uiatlas/common.spriteatlas.pakx"), nullptr);
    EXPECT_EQ(loader->PendingCount("uiatlas/common.spriteatlas.pakx"), 1);

    ASSERT_TRUE(RunUntil([&] { return answer.calls > 0; }));
    EXPECT_EQ(answer.calls, 1);
    ASSERT_NE(answer.atlas, nullptr);
    EXPECT_EQ(answer.atlas->GetName(), "Common");
    EXPECT_EQ(capture->Count("图集重新加载成功：Common"), 1);
    // An answered request must leave the waiting list, or a later load of the same bundle could
    // answer it again.
    EXPECT_EQ(loader->PendingCount("uiatlas/common.spriteatlas.pakx"), 0);

    // Now loaded: the next request is answered during the call.
    Answer next;
    engine::SpriteAtlasManager::RequestAtlas("Common", next.Callback());
    EXPECT_EQ(next.calls, 1);
    EXPECT_EQ(next.atlas, answer.atlas);
}

TEST_F(AtlasLoaderTest, WithoutAutoLoadingAMissingAtlasIsAnsweredWithNull) {
    MakeLoader(false);
    Answer answer;
    // Preset to a real atlas, so that the null checked below must have been written by the
    // callback.
    answer.atlas = common->atlas.get();
    engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.atlas, nullptr);
    EXPECT_EQ(Loaders(), 0);
}

TEST_F(AtlasLoaderTest, DisabledRequestsAreIgnored) {
    MakeLoader();
    AtlasLoader::IsDisabled = true;
    Answer answer;
    engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback());
    // Gives a wrongly started load time to finish and answer; checking straight after the request
    // would miss that.
    Steps(20);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(capture->Count("RequestAtlas:"), 0);
    EXPECT_EQ(Loaders(), 0);
}

TEST_F(AtlasLoaderTest, SubscriptionFollowsTheEnabledStateOnTheClassicBackEndOnly) {
    AtlasLoader* loader = MakeLoader();
    EXPECT_TRUE(loader->IsSubscribed());
    EXPECT_EQ(engine::SpriteAtlasManager::ListenerCount(), 1);
    // Disabling must end the subscription at once, so the request below finds no listener and
    // returns false.
    loader->SetEnabled(false);
    EXPECT_FALSE(loader->IsSubscribed());
    Answer answer;
    EXPECT_FALSE(engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback()));
    loader->SetEnabled(true);
    EXPECT_TRUE(loader->IsSubscribed());

    engine::Object::Destroy(loader->GetGameObject());
    // Destruction takes effect during a frame, so one step is needed before the listener count is
    // read.
    Steps(1);
    EXPECT_EQ(engine::SpriteAtlasManager::ListenerCount(), 0);

    // Set before the second loader is made, because the back end in use decides whether a loader
    // subscribes when it starts.
    AppSetting::UseNewRes = true;
    AtlasLoader* passive = MakeLoader();
    EXPECT_FALSE(passive->IsSubscribed());
    EXPECT_FALSE(engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback()));
    // The same Answer went into both refused requests, so a zero here covers the two of them.
    EXPECT_EQ(answer.calls, 0);
}

TEST_F(AtlasLoaderTest, FailedReloadWarnsAndLeavesTheRequestWaiting) {
    AtlasLoader* loader = MakeLoader();
    Answer answer;
    engine::SpriteAtlasManager::RequestAtlas("Gone", answer.Callback());
    ASSERT_TRUE(RunUntil([&] { return capture->Count(engine::LogType::Warning, "图集加载失败") > 0; }));
    // Extra frames after the warning show that the request is not answered late; it still counts
    // as pending.
    Steps(10);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(loader->PendingCount("uiatlas/gone.spriteatlas.pakx"), 1);
    EXPECT_EQ(capture->Count("图集重新加载成功"), 0);
}

/// Requests for two atlases waiting at once, and two for one atlas: each is answered once,
/// with the atlas it asked for.
TEST_F(AtlasLoaderTest, EveryWaitingRequestGetsItsOwnAtlasOnce) {
    MakeLoader();
    Answer common1, shop1, common2;
    // The two requests for one bundle are separated by one for another bundle, so answering in
    // plain arrival order or with the latest atlas would be noticed.
    engine::SpriteAtlasManager::RequestAtlas("Common", common1.Callback());
    engine::SpriteAtlasManager::RequestAtlas("Shop", shop1.Callback());
    engine::SpriteAtlasManager::RequestAtlas("Common", common2.Callback());
    ASSERT_TRUE(RunUntil([&] { return common1.calls && shop1.calls && common2.calls; }));
    // All three have been answered by now; the further frames would expose a second answer to any
    // of them.
    Steps(10);
    for (Answer* a : {&common1, &shop1, &common2}) EXPECT_EQ(a->calls, 1);
    ASSERT_NE(common1.atlas, nullptr);
    ASSERT_NE(shop1.atlas, nullptr);
    EXPECT_EQ(common1.atlas->GetName(), "Common");
    EXPECT_EQ(common2.atlas, common1.atlas);
    EXPECT_EQ(shop1.atlas->GetName(), "Shop");
}

TEST_F(AtlasLoaderTest, ALoaderDestroyedDuringAReloadAnswersNothing) {
    AtlasLoader* loader = MakeLoader();
    Answer answer;
    engine::SpriteAtlasManager::RequestAtlas("Common", answer.Callback());
    // The request is still pending here. The reload may finish during the frames below, but its
    // result must not reach the callback of a destroyed loader.
    engine::Object::Destroy(loader->GetGameObject());
    Steps(30);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(capture->Count("图集重新加载成功"), 0);
}

/// The reload hands over the bundle's first asset; one that is no atlas is a failed reload.
TEST_F(AtlasLoaderTest, AReloadedBundleWhoseFirstAssetIsNoAtlasIsAFailure) {
    AtlasLoader* loader = MakeLoader();
    Answer answer;
    engine::SpriteAtlasManager::RequestAtlas("PageFirst", answer.Callback());
    ASSERT_TRUE(RunUntil([&] { return capture->Count(engine::LogType::Warning, "图集加载失败") > 0; }));
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(capture->Count("图集重新加载成功"), 0);
    // Calls the completion handler directly with no result, which takes the same failure path: one
    // warning from the reload and one from this call make two.
    loader->OnAtlasLoaded(nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "图集加载失败"), 2);

    // The bundle is open now, and the atlas in it answers the next request at once.
    Answer next;
    engine::SpriteAtlasManager::RequestAtlas("PageFirst", next.Callback());
    EXPECT_EQ(next.calls, 1);
    ASSERT_NE(next.atlas, nullptr);
    EXPECT_EQ(next.atlas->GetName(), "PageFirst");
}

} // namespace

namespace {

// An atlas that no bundle of the index holds cannot be reloaded: the loader names it and
// answers at once with null, starting no load and keeping nothing waiting.
TEST_F(AtlasLoaderTest, AnAtlasInNoBundleIsNamedAndAnsweredWithNull) {
    AtlasLoader* loader = MakeLoader();
    const int loaders = Loaders();
    Answer answer;
    // A non-null marker that is only compared and not dereferenced; it proves that the callback
    // really delivered null.
    answer.atlas = reinterpret_cast<engine::SpriteAtlas*>(1);
    engine::SpriteAtlasManager::RequestAtlas("Nowhere", answer.Callback());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.atlas, nullptr);
    EXPECT_EQ(Loaders(), loaders);
    EXPECT_EQ(loader->PendingCount("uiatlas/nowhere.spriteatlas.pakx"), 0);
    EXPECT_EQ(capture->Count("图集不在任何资源包中：Nowhere (uiatlas/nowhere.spriteatlas.pakx)"), 1);
    // The loader stops before the reload branch, so the message that announces a reload must be
    // absent.
    EXPECT_EQ(capture->Count("图集未找到，重新加载"), 0);
}

} // namespace
