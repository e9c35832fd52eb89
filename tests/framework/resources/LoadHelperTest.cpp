/*
 * Runs the classic loading facade against real bundle files. A typical test builds assets in
 * memory, queues them with AddBundle, writes them with WriteBundles and starts the back end, in
 * that order, because the index and manifest have to be in place before the modules start. It then
 * loads by name, either awaiting a task or passing an id handler and a callback, and compares what
 * arrives with the source assets. Two plain tests need no bundles and check only the id counter
 * and the name cutting. The load id counter is shared by all of them, so whoever uses it sets it
 * back to 0.
 */
#include "framework/resources/LoadHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/framework/resources/FacadeTestSupport.h"

#include <limits>

using namespace GameFramework;
using facadetest::FacadeTest;

namespace {

// Sets the load id counter to 0 before and after each test. The counter outlives the fixture, and
// tests here expect exact ids such as 1 and 2, which ids taken by an earlier test would shift.
class LoadHelperTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        LoadHelper::SetLastLoadId(0);
    }
    void TearDown() override {
        LoadHelper::SetLastLoadId(0);
        FacadeTest::TearDown();
    }
    /// Steps until the task has ended and answers its result.
    template <class T>
    T Await(engine::Task<T>& task) {
        // Frames have to be stepped for a load to progress; RunUntil gives up after 600 of them.
        // This is EXPECT and not ASSERT because a failing ASSERT returns without a value, which
        // does not compile in a function answering T.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>) return task.Result();
        else task.Result();
    }
    static AssetbundleModule* Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }
};

TEST_F(LoadHelperTest, AwaitsATexture) {
    auto coin = facadetest::MakeTexture("Coin", 4, 2);
    AddBundle("textures/icon/coin.png.pakx", {coin.get()});
    WriteBundles();
    StartClassicBackEnd();

    // The name is turned into a bundle name by lower-casing it and adding the folder and
    // extension: Icon/Coin gives textures/icon/coin.png.pakx. The asset inside keeps its case and
    // is the last segment, Coin.
    engine::Task<engine::Texture2D*> task = LoadHelper::LoadTexture("Icon/Coin");
    engine::Texture2D* texture = Await(task);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "Coin");
    EXPECT_EQ(texture->GetWidth(), 4);
    // Comparing all pixel bytes shows that the texture came through writing and reading the bundle
    // unchanged, not just that one of the right name and size was found.
    EXPECT_EQ(texture->GetPixelData(), coin->GetPixelData());
}

// ---- Load ids -----------------------------------------------------------------------------------

TEST(LoadHelperIds, CountFromOneAndWrapBeforeTheLargestInt) {
    // These tests do not use the fixture, so the counter is set by hand here and put back at the
    // end.
    LoadHelper::SetLastLoadId(0);
    EXPECT_EQ(LoadHelper::NextLoadId(), 1);
    EXPECT_EQ(LoadHelper::NextLoadId(), 2);
    // The counter stands at 2147483645, so the next id is 2147483646. The one after that would be
    // the largest int, 2147483647; the counter goes to 0 instead and then on to 1, so it neither
    // hands out the largest int nor overflows.
    LoadHelper::SetLastLoadId(std::numeric_limits<int>::max() - 2);
    EXPECT_EQ(LoadHelper::NextLoadId(), 2147483646);
    EXPECT_EQ(LoadHelper::NextLoadId(), 0);
    EXPECT_EQ(LoadHelper::NextLoadId(), 1);
    LoadHelper::SetLastLoadId(0);
}

// A caller that matches callbacks to loads by id has to know the id before the callback comes.
// That is hardest to keep when the asset is cached, because the callback then runs before the load
// call has returned.
TEST_F(LoadHelperTest, IdComesFirstEvenWhenTheModuleAnswersFromItsCache) {
    auto tex = facadetest::MakeTexture("Bg", 2, 2);
    AddBundle("ui/bg.pakx", {tex.get()});
    WriteBundles();
    StartClassicBackEnd();

    std::vector<std::string> order;
    // Each entry is an event with its id, and + or - for a texture or null: cb1+ is the callback
    // of load 1 with a texture.
    auto callBack = [&](int id, engine::Texture2D* t) { order.push_back("cb" + std::to_string(id) + (t ? "+" : "-")); };
    auto takeId = [&](int id) { order.push_back("id" + std::to_string(id)); };
    LoadHelper::LoadAsset<engine::Texture2D>("UI/Bg", callBack, takeId);
    order.push_back("returned");
    // Three entries mean that the id handler, the return and the callback have all happened. The
    // first load needs frames, so its callback comes after the return.
    ASSERT_TRUE(RunUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"id1", "returned", "cb1+"}));

    // Now cached: the callback runs inside the call, still after the id.
    order.clear();
    LoadHelper::LoadAsset<engine::Texture2D>("UI/Bg", callBack, takeId);
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"id2", "cb2+", "returned"}));
}

// Both handlers may be null. The load still draws an id from the counter and still fills the
// module's cache for later callers.
TEST_F(LoadHelperTest, LoadWithoutCallbacksStillLoadsAndTakesAnId) {
    auto tex = facadetest::MakeTexture("Coin", 2, 2);
    AddBundle("textures/coin.png.pakx", {tex.get()});
    WriteBundles();
    StartClassicBackEnd();

    LoadHelper::LoadTexture("Coin", nullptr, nullptr);
    EXPECT_EQ(LoadHelper::LastLoadId(), 1);
    ASSERT_TRUE(RunUntil([] { return !FacadeTest::OpenedBundles().empty(); }));
    EXPECT_EQ(OpenedBundles(), std::vector<std::string>{"textures/coin.png.pakx"});
    // The load filled the module's cache under the bundle and asset names.
    Steps(5);
    // The cache key joins the bundle name, the asset name in its own case and the asset kind.
    EXPECT_NE(Module()->GetCachedAsset(AssetbundleModule::CacheKey("textures/coin.png.pakx", "Coin",
                                                                   engine::AssetKind::Texture2D)),
              nullptr);
}

// ---- Names --------------------------------------------------------------------------------------

TEST(LoadHelperNames, SegmentsAndDots) {
    struct Case {
        const char* name;
        const char* last;
        const char* toFirstDot;
        const char* toLastDot;
    };
    // For UI/Bg.Main.x the last segment is Bg.Main.x; cut at the first dot it is Bg, cut at the
    // last dot Bg.Main. A segment without a dot stays whole, and a name ending in a slash has an
    // empty last segment.
    const Case cases[] = {
        {"UI/Bg.Main.x", "Bg.Main.x", "Bg", "Bg.Main"},
        {"Coin", "Coin", "Coin", "Coin"},
        {"Sfx/Hit.ogg", "Hit.ogg", "Hit", "Hit"},
        {"a/b/", "", "", ""},
        {"Icon/A", "A", "A", "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetbundleModule::Last(c.name), c.last) << c.name;
        EXPECT_EQ(LoadHelper::LastSegmentToFirstDot(c.name), c.toFirstDot) << c.name;
        EXPECT_EQ(LoadHelper::LastSegmentToLastDot(c.name), c.toLastDot) << c.name;
    }
}

TEST_F(LoadHelperTest, FormsBundleAndAssetNamesByKind) {
    auto bg = facadetest::MakeTexture("Bg", 2, 2);
    auto bgMain = facadetest::MakeTexture("Bg.Main", 3, 3);
    // One bundle holds both Bg and Bg.Main, in sizes 2 and 3, so the asset that comes back shows
    // at which dot the loader cut the name.
    AddBundle("ui/bg.main.x.pakx", {bg.get(), bgMain.get()});
    engine::AudioClip hit("Hit");
    hit.length = 0.25f;
    AddBundle("sfx/hit.ogg.pakx", {&hit});
    auto hero = facadetest::MakeTemplate("Hero");
    AddBundle("prefabs/roles/hero.prefab.pakx", {hero.get()});
    auto boss = facadetest::MakeTemplate("Boss");
    AddBundle("model/boss.prefab.pakx", {boss.get()});
    WriteBundles();
    StartClassicBackEnd();

    // LoadAsset settles on the part before the first dot, so of the two textures it picks Bg.
    engine::Task<engine::Texture2D*> asset = LoadHelper::LoadAsset<engine::Texture2D>("UI/Bg.Main.x", "");
    ASSERT_NE(Await(asset), nullptr);
    EXPECT_EQ(asset.Result()->GetName(), "Bg");

    // LoadSpriteForAll cuts at the last dot and so picks Bg.Main from the same bundle. The sprite
    // covers the whole texture, hence the width of 3.
    engine::Task<engine::Sprite*> forAll = LoadHelper::LoadSpriteForAll("UI/Bg.Main.x");
    ASSERT_NE(Await(forAll), nullptr);
    ASSERT_NE(forAll.Result()->GetTexture(), nullptr);
    EXPECT_EQ(forAll.Result()->GetTexture()->GetName(), "Bg.Main");
    EXPECT_EQ(forAll.Result()->GetRect().width, 3.0f);

    engine::Task<engine::AudioClip*> sound = LoadHelper::LoadSound("Sfx/Hit.ogg");
    ASSERT_NE(Await(sound), nullptr);
    EXPECT_EQ(sound.Result()->GetName(), "Hit");

    // Roles/Hero becomes prefabs/roles/hero.prefab.pakx, and Boss below becomes
    // model/boss.prefab.pakx: the two prefab loaders differ in the folder they put in front. Both
    // answer a game object made from the template, not the template itself.
    engine::Task<engine::GameObject*> prefab = LoadHelper::LoadPrefab("Roles/Hero");
    engine::GameObject* clone = Await(prefab);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Hero");

    engine::Task<engine::GameObject*> model = LoadHelper::LoadModelPrefab("Boss");
    ASSERT_NE(Await(model), nullptr);
    EXPECT_NE(model.Result(), clone);

    // Five loads leave four bundles, since ui/bg.main.x.pakx served two of them. OpenedBundles
    // leaves the manifest bundle out of the list.
    std::vector<std::string> opened = OpenedBundles();
    EXPECT_EQ(opened, (std::vector<std::string>{"model/boss.prefab.pakx", "prefabs/roles/hero.prefab.pakx",
                                                "sfx/hit.ogg.pakx", "ui/bg.main.x.pakx"}));
}

TEST_F(LoadHelperTest, CallbackPrefabsHandOutNewClonesWithTheirIds) {
    auto hero = facadetest::MakeTemplate("Hero");
    AddBundle("prefabs/hero.prefab.pakx", {hero.get()});
    AddBundle("model/hero.prefab.pakx", {hero.get()});
    WriteBundles();
    StartClassicBackEnd();

    // The first two loads are under way together and may end in either order, so results are kept
    // as pairs with their ids and not judged by position.
    std::vector<std::pair<int, engine::GameObject*>> got;
    auto callBack = [&](int id, engine::GameObject* go) { got.emplace_back(id, go); };
    LoadHelper::LoadPrefab("Hero", callBack, nullptr);
    LoadHelper::LoadModelPrefab("Hero", callBack, nullptr);
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    LoadHelper::LoadPrefab("Hero", callBack, nullptr);  // cached template: answered in the call
    ASSERT_EQ(got.size(), 3u);
    // A repeated id would fold two entries into one here, so a size of 3 shows that all three ids
    // differ.
    std::map<int, engine::GameObject*> byId(got.begin(), got.end());
    ASSERT_EQ(byId.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_NE(byId[id], nullptr) << id;
        EXPECT_EQ(byId[id]->GetName(), "Hero");
    }
    // Loads 1 and 3 ask for the same prefab. The template is shared through the cache, but each
    // caller must get an object of its own.
    EXPECT_NE(byId[1], byId[3]);
}

// ---- Sprites and atlas textures ----------------------------------------------------------------

TEST_F(LoadHelperTest, SpritesAreMadeOncePerNameAsWritten) {
    auto a = facadetest::MakeTexture("A", 4, 2);
    AddBundle("textures/icon/a.png.pakx", {a.get()});
    WriteBundles();
    StartClassicBackEnd();

    engine::Task<engine::Sprite*> first = LoadHelper::LoadSprite("Icon/A");
    engine::Sprite* sprite = Await(first);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetName(), "A");
    // The sprite spans the full 4 by 2 texture from its origin, with the pivot at (0, 0) and not
    // in the middle.
    EXPECT_EQ(sprite->GetRect().width, 4.0f);
    EXPECT_EQ(sprite->GetRect().height, 2.0f);
    EXPECT_EQ(sprite->GetRect().x, 0.0f);
    EXPECT_EQ(sprite->GetPivot().x, 0.0f);
    EXPECT_EQ(sprite->GetPivot().y, 0.0f);

    engine::Task<engine::Sprite*> again = LoadHelper::LoadSprite("Icon/A");
    EXPECT_TRUE(again.IsCompleted());  // from the cache, without a load
    EXPECT_EQ(again.Result(), sprite);

    // Another letter case of the folder: the same bundle, but a key of its own.
    engine::Task<engine::Sprite*> otherCase = LoadHelper::LoadSprite("icon/A");
    engine::Sprite* second = Await(otherCase);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, sprite);
    // Both sprites sit on one texture object, so only the sprite was made a second time; the
    // texture was not loaded again.
    EXPECT_EQ(second->GetTexture(), sprite->GetTexture());
}

/// LoadSprite and LoadSpriteForAll of one name read different bundles; each must get its own.
TEST_F(LoadHelperTest, SpriteKindsOfOneNameDoNotShareACacheEntry) {
    // The two textures differ in size, 4 and 2, so the width of a sprite tells which bundle it
    // came from.
    auto fromTextures = facadetest::MakeTexture("A", 4, 4);
    auto fromBundle = facadetest::MakeTexture("A", 2, 2);
    AddBundle("textures/icon/a.png.pakx", {fromTextures.get()});
    AddBundle("icon/a.pakx", {fromBundle.get()});
    WriteBundles();
    StartClassicBackEnd();

    engine::Task<engine::Sprite*> sprite = LoadHelper::LoadSprite("Icon/A");
    ASSERT_NE(Await(sprite), nullptr);
    engine::Task<engine::Sprite*> forAll = LoadHelper::LoadSpriteForAll("Icon/A");
    ASSERT_NE(Await(forAll), nullptr);
    EXPECT_NE(forAll.Result(), sprite.Result());
    EXPECT_EQ(sprite.Result()->GetRect().width, 4.0f);
    EXPECT_EQ(forAll.Result()->GetRect().width, 2.0f);
}

TEST_F(LoadHelperTest, AtlasTextureHoldsTheSpritePixels) {
    // The page is 8 by 4. The sprite ok lies fully inside it, while edge starts at (6, 2) with
    // size 4 by 4, so only its first 2 by 2 pixels are on the page.
    facadetest::AtlasSource common("Common", 8, 4, {{"ok", engine::Rect(2, 1, 3, 2)}, {"edge", engine::Rect(6, 2, 4, 4)}});
    AddBundle("uiatlas/common.spriteatlas.pakx", {common.atlas.get(), common.page.get()});
    WriteBundles();
    StartClassicBackEnd();

    engine::Task<engine::Texture2D*> task = LoadHelper::LoadTexture2DForAtlas("Common", "ok");
    engine::Texture2D* texture = Await(task);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetName(), "ok");
    ASSERT_EQ(texture->GetWidth(), 3);
    ASSERT_EQ(texture->GetHeight(), 2);
    const auto& page = common.page->GetPixelData();
    const auto& cut = texture->GetPixelData();
    // Pixel (x, y) of the cut is page pixel (2 + x, 1 + y). For (0, 0) that is pixel 1 * 8 + 2 =
    // 10, whose bytes are 10, 11, 12, 255; the pixels of this small page all differ, so a shifted
    // copy would show.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(cut[static_cast<std::size_t>((y * 3 + x) * 4 + c)],
                          page[static_cast<std::size_t>(((1 + y) * 8 + 2 + x) * 4 + c)])
                    << x << "," << y;

    engine::Task<engine::Texture2D*> again = LoadHelper::LoadTexture2DForAtlas("Common", "ok");
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), texture);

    // A sprite reaching past the page: the part outside stays transparent, nothing is read
    // outside the page.
    engine::Task<engine::Texture2D*> edge = LoadHelper::LoadTexture2DForAtlas("Common", "edge");
    engine::Texture2D* edgeTexture = Await(edge);
    ASSERT_NE(edgeTexture, nullptr);
    ASSERT_EQ(edgeTexture->GetWidth(), 4);
    // The alpha byte is the fourth of each pixel. Every page pixel has alpha 255, so a 0 marks a
    // place that was not copied: (3, 0) would be page column 9 of 8, and (0, 3) page row 5 of 4.
    const auto& edgePixels = edgeTexture->GetPixelData();
    EXPECT_EQ(edgePixels[3], 255);                                        // (0,0) from the page
    EXPECT_EQ(edgePixels[static_cast<std::size_t>((0 * 4 + 3) * 4 + 3)], 0);  // (3,0) past its right edge
    EXPECT_EQ(edgePixels[static_cast<std::size_t>((3 * 4 + 0) * 4 + 3)], 0);  // (0,3) past its top
}

/// Two atlases with a sprite of the same name: each atlas gives its own texture.
TEST_F(LoadHelperTest, AtlasTexturesAreKeyedByAtlasAndSprite) {
    facadetest::AtlasSource first("First", 4, 4, {{"icon", engine::Rect(0, 0, 2, 2)}});
    facadetest::AtlasSource second("Second", 4, 4, {{"icon", engine::Rect(1, 1, 3, 3)}});
    AddBundle("uiatlas/first.spriteatlas.pakx", {first.atlas.get(), first.page.get()});
    AddBundle("uiatlas/second.spriteatlas.pakx", {second.atlas.get(), second.page.get()});
    WriteBundles();
    StartClassicBackEnd();

    engine::Task<engine::Texture2D*> a = LoadHelper::LoadTexture2DForAtlas("First", "icon");
    ASSERT_NE(Await(a), nullptr);
    // With a key of the sprite name alone, this load would answer the first atlas's texture, which
    // is 2 wide and not 3.
    engine::Task<engine::Texture2D*> b = LoadHelper::LoadTexture2DForAtlas("Second", "icon");
    ASSERT_NE(Await(b), nullptr);
    EXPECT_NE(a.Result(), b.Result());
    EXPECT_EQ(a.Result()->GetWidth(), 2);
    EXPECT_EQ(b.Result()->GetWidth(), 3);
}

TEST_F(LoadHelperTest, MissesCacheNothingAndLoadAgain) {
    facadetest::AtlasSource common("Common", 4, 4, {{"ok", engine::Rect(0, 0, 2, 2)}});
    AddBundle("uiatlas/common.spriteatlas.pakx", {common.atlas.get(), common.page.get()});
    WriteBundles();
    StartClassicBackEnd();

    // The second pass shows that a miss is not remembered: a cached null would end the load early,
    // and the error line would not be logged again after the Clear.
    for (int attempt = 0; attempt < 2; ++attempt) {
        capture->Clear();
        engine::Task<engine::Sprite*> sprite = LoadHelper::LoadSprite("Icon/Missing");
        EXPECT_EQ(Await(sprite), nullptr);
        EXPECT_EQ(capture->Count(engine::LogType::Error, "加载资源失败:textures/icon/missing.png.pakx  AssName:Missing"), 1);
        // Two different misses: here the atlas exists but has no such sprite, and below the atlas
        // bundle itself is absent. Both end in null.
        engine::Task<engine::Texture2D*> noSprite = LoadHelper::LoadTexture2DForAtlas("Common", "nope");
        EXPECT_EQ(Await(noSprite), nullptr);
        engine::Task<engine::Texture2D*> noAtlas = LoadHelper::LoadTexture2DForAtlas("Gone", "ok");
        EXPECT_EQ(Await(noAtlas), nullptr);
        engine::Task<engine::Texture2D*> texture = LoadHelper::LoadTexture("Missing");
        EXPECT_EQ(Await(texture), nullptr);
    }
    // The sprite key keeps the letter case of the name as written, with folder and extension
    // added, unlike the lower-cased bundle name in the error line.
    EXPECT_EQ(Module()->GetSprite(LoadHelper::SpriteKey("Textures/Icon/Missing.png", "Missing")), nullptr);
    EXPECT_EQ(Module()->GetTexture2D(LoadHelper::AtlasTextureKey("Common", "nope")), nullptr);
}

// ---- Scenes -------------------------------------------------------------------------------------

TEST_F(LoadHelperTest, ScenesLoadAwaitedOrWithTheirId) {
    engine::TemplateNode floor;
    floor.name = "Floor";
    engine::SceneAsset arena("Arena01", {floor});
    engine::SceneAsset lobby("Lobby", {floor});
    AddBundle("scene/maps/arena01.scnx.pakx", {&arena});
    AddBundle("scene/lobby.scnx.pakx", {&lobby});
    WriteBundles();
    StartClassicBackEnd();

    std::vector<float> progress;
    engine::Task<> task = LoadHelper::LoadScene("Maps/Arena01", true, [&](float p) { progress.push_back(p); });
    Await(task);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Arena01"), nullptr);
    ASSERT_FALSE(progress.empty());
    // How many progress reports come is left open; only the last one is fixed, at 1.
    EXPECT_EQ(progress.back(), 1.0f);

    std::vector<std::string> order;
    LoadHelper::LoadScene(
        "Lobby", [&](int id) { order.push_back("cb" + std::to_string(id)); },
        [&](int id) { order.push_back("id" + std::to_string(id)); }, true);
    order.push_back("returned");
    ASSERT_TRUE(RunUntil([&] { return order.size() == 3; }));
    // The callback load has id 1 although a scene was loaded before it, so the awaited form takes
    // no id from the counter.
    EXPECT_EQ(order, (std::vector<std::string>{"id1", "returned", "cb1"}));
    EXPECT_NE(engine::SceneManager::GetSceneByName("Lobby"), nullptr);
}

} // namespace
