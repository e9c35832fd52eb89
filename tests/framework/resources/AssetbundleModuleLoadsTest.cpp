// The asset-bundle module's loads: the cache of callback loads, template clones, scenes with
// progress, broken input and loads overtaken by a shutdown.
#include "tests/framework/resources/AssetbundleModuleTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace abmtest {
namespace {

using GameFramework::AssetBundleManager;
using GameFramework::AssetbundleModule;

// Spells the bundle the way the module forms it, lower case with ".pakx", not the way callers pass
// it ("UI/Icon"). The kind is part of the key, so a Texture2D and a Sprite named "Icon" get two
// different entries.
std::string IconKey(engine::AssetKind kind) { return AssetbundleModule::CacheKey("ui/icon.pakx", "Icon", kind); }

// ---- Callback loads and the asset cache -------------------------------------------------

TEST_F(AssetbundleModuleTest, SynLoadAssetAnswersALaterCallFromTheCacheDuringTheCall) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();

    engine::Texture2D* first = nullptr;
    bool called = false;
    // The comma expression stores the result and raises the flag in one statement. The flag is
    // kept apart from the pointer because null is also a possible answer and would look like "not
    // called yet".
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { first = t, called = true; });
    EXPECT_FALSE(called) << "a first load goes to the manager";
    ASSERT_TRUE(RunUntilSet(called));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RefCount("ui/icon.pakx"), 1);

    engine::Texture2D* second = nullptr;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { second = t; });
    // No frame is run between the call and this line, so `second` can only be set if the callback
    // ran inside SynLoadAsset itself.
    EXPECT_EQ(second, first) << "answered during the call";
    // The reference count doubles as a counter of loads that reached the manager: a cache hit
    // leaves it at 1, a second manager load would make it 2.
    EXPECT_EQ(RefCount("ui/icon.pakx"), 1) << "the manager was not asked again";
    // No callback is fine too.
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", nullptr);
}

TEST_F(AssetbundleModuleTest, LoadAssetNeitherReadsNorFillsTheCache) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();
    auto load = module->LoadAsset<engine::Texture2D>("UI/Icon", "Icon");
    ASSERT_NE(Await(load), nullptr);
    // The load has just succeeded, so a null here shows that the result was not stored, not that
    // there was nothing to store.
    EXPECT_EQ(module->GetCachedAsset(IconKey(engine::AssetKind::Texture2D)), nullptr);

    bool called = false;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D*) { called = true; });
    EXPECT_FALSE(called) << "not answered from a cache the awaitable load never filled";
    ASSERT_TRUE(RunUntilSet(called));
    EXPECT_EQ(RefCount("ui/icon.pakx"), 2) << "each load that reaches the manager keeps a reference";

    auto again = module->LoadAsset<engine::Texture2D>("UI/Icon", "Icon");
    // By now the callback load above has filled the entry, so a hit was available. A task that is
    // still pending shows that the awaitable form goes past even a filled cache. The count then
    // runs 1 (first LoadAsset), 2 (SynLoadAsset), 3 (this load).
    EXPECT_FALSE(again.IsCompleted()) << "the awaitable load never uses the cache";
    ASSERT_NE(Await(again), nullptr);
    EXPECT_EQ(RefCount("ui/icon.pakx"), 3);
}

TEST_F(AssetbundleModuleTest, ATextureAndASpriteOfOneNameKeepSeparateCacheEntries) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();
    engine::Texture2D* texture = nullptr;
    bool called = false;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { texture = t, called = true; });
    ASSERT_TRUE(RunUntilSet(called));
    ASSERT_NE(texture, nullptr);

    // The cached texture does not stand in for a sprite: the sprite goes to the manager.
    bool spriteCalled = false;
    // A non-null marker that is only compared and never dereferenced. Starting from null would let
    // the check for a null result pass even if the callback had not written anything.
    engine::Sprite* sprite = reinterpret_cast<engine::Sprite*>(1);
    module->SynLoadAsset<engine::Sprite>("UI/Icon", "Icon", [&](engine::Sprite* s) { sprite = s, spriteCalled = true; });
    EXPECT_FALSE(spriteCalled);
    ASSERT_TRUE(RunUntilSet(spriteCalled));
    EXPECT_EQ(sprite, nullptr) << "the bundle holds no sprite of that name";
    EXPECT_EQ(capture->Count(engine::LogType::Error, "加载资源失败:ui/icon.pakx  AssName:Icon"), 1);

    // ... and its failure leaves the texture's entry alone.
    EXPECT_EQ(module->GetCachedAsset(IconKey(engine::AssetKind::Texture2D)), texture);
    // Starts as null and no frame follows the call, so equality with `texture` again means an
    // answer from the cache during the call.
    engine::Texture2D* again = nullptr;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { again = t; });
    EXPECT_EQ(again, texture);
}

TEST_F(AssetbundleModuleTest, ACachedObjectDestroyedByAnUnloadCountsAsAbsent) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();
    bool called = false;
    engine::Texture2D* first = nullptr;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { first = t, called = true; });
    ASSERT_TRUE(RunUntilSet(called));
    ASSERT_NE(first, nullptr);

    // The cache entry written by the first load is still in place when its object goes away with
    // the bundle. GetCachedAsset therefore has to notice the dead object instead of handing the
    // old pointer back. `first` is not used after this point for the same reason.
    AssetBundleManager::ForceUnloadBundle("ui/icon.pakx");
    player->Step();
    EXPECT_EQ(module->GetCachedAsset(IconKey(engine::AssetKind::Texture2D)), nullptr);

    // The flag is reused and must be lowered first, or the next RunUntilSet would return at once
    // on the old value.
    called = false;
    engine::Texture2D* second = nullptr;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { second = t, called = true; });
    EXPECT_FALSE(called) << "asks the manager again";
    ASSERT_TRUE(RunUntilSet(called));
    ASSERT_NE(second, nullptr);
    // The count is 1 and not 2 because the forced unload dropped the earlier reference together
    // with the bundle; counting starts afresh when it is opened again.
    EXPECT_EQ(RefCount("ui/icon.pakx"), 1) << "the bundle was opened again";
    EXPECT_EQ(module->GetCachedAsset(IconKey(engine::AssetKind::Texture2D)), second);
}

// ---- Templates ----------------------------------------------------------------------------

TEST_F(AssetbundleModuleTest, EveryTemplateLoadMakesANewCloneOfOneTemplate) {
    // The vector is built by a lambda called on the spot because unique_ptr can only be moved,
    // while a braced initializer list would have to copy its elements.
    AddBundle("roles/hero.prefab.pakx", [] {
        std::vector<std::unique_ptr<engine::Asset>> assets;
        assets.push_back(TemplateAsset("Hero"));
        assets.push_back(TemplateAsset("HeroB"));
        return assets;
    }());
    StartModule();

    auto firstLoad = module->LoadPrefab("Roles/Hero");
    // Awaited before the second load starts, so that the template is already cached by then. This
    // load gives no asset name and the next one says "Hero"; both reach the same entry, because a
    // missing name is taken from the last part of the path.
    engine::GameObject* first = Await(firstLoad);
    auto secondLoad = module->LoadPrefab("Roles/Hero", "Hero");
    EXPECT_TRUE(secondLoad.IsCompleted()) << "the template comes from the cache";
    engine::GameObject* second = Await(secondLoad);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetName(), "Hero");
    // The child shows that the clone carries the template's hierarchy, not just its root object.
    ASSERT_EQ(second->GetTransform()->GetChildCount(), 1);

    engine::GameObject* third = nullptr;
    module->SynLoadPrefab("Roles/Hero", [&](engine::GameObject* o) { third = o; });
    ASSERT_NE(third, nullptr) << "a cache hit calls back during the call";
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    // Three clones were made so far, but only the first call reached the manager. Cloning a cached
    // template takes no further reference on the bundle.
    EXPECT_EQ(RefCount("roles/hero.prefab.pakx"), 1) << "one template load";

    auto otherLoad = module->LoadPrefab("Roles/Hero", "HeroB");
    EXPECT_FALSE(otherLoad.IsCompleted()) << "another asset has its own entry";
    engine::GameObject* other = Await(otherLoad);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetName(), "HeroB");
    // "HeroB" sits in the bundle that is already open, yet it is a separate asset load, so the
    // count goes from 1 to 2.
    EXPECT_EQ(RefCount("roles/hero.prefab.pakx"), 2);
}

TEST_F(AssetbundleModuleTest, AMissingTemplateGivesNullToBothFormsAndIsAskedForAgain) {
    AddBundle("roles/hero.prefab.pakx", TemplateAsset("Hero"));
    StartModule();
    const std::string error = "加载资源失败:roles/hero.prefab.pakx  AssName:Ghost";

    bool called = false;
    engine::GameObject* clone = reinterpret_cast<engine::GameObject*>(1);
    // The asset name is the last argument here, after the callback, while LoadPrefab takes it
    // second.
    module->SynLoadPrefab("Roles/Hero", [&](engine::GameObject* o) { clone = o, called = true; }, "Ghost");
    ASSERT_TRUE(RunUntilSet(called)) << "the callback comes, with the failure";
    EXPECT_EQ(clone, nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, error), 1);
    // GetCachedAsset gives null both for no entry and for an entry without an object, so this line
    // alone cannot tell the two apart. What matters to callers is the next step: the failure must
    // not be served as a hit.
    EXPECT_EQ(module->GetCachedAsset(AssetbundleModule::CacheKey("roles/hero.prefab.pakx", "Ghost",
                                                                 engine::AssetKind::GameObjectTemplate)),
              nullptr);

    auto load = module->LoadPrefab("Roles/Hero", "Ghost");
    EXPECT_FALSE(load.IsCompleted()) << "an empty entry counts as absent";
    EXPECT_EQ(Await(load), nullptr);
    // A missing asset is an ordinary null result. The task completes normally, so awaiting code
    // has to test the pointer and cannot rely on an exception.
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_EQ(capture->Count(engine::LogType::Error, error), 2) << "one error line per attempt";
}

// ---- Materials and atlases ----------------------------------------------------------------

TEST_F(AssetbundleModuleTest, MaterialAndAtlasCallbackLoadsUseTheCacheTheAwaitableOnesDoNot) {
    AddBundle("materials/common/ball.mat.pakx", MaterialAsset("Ball"));
    AddAtlasBundle("uiatlas/main.spriteatlas.pakx", "Main");
    StartModule();

    engine::Material* material = nullptr;
    engine::SpriteAtlas* atlas = nullptr;
    // The caller's name is expanded per kind: "Common/Ball" leads to
    // "materials/common/ball.mat.pakx", and "Main" below to "uiatlas/main.spriteatlas.pakx".
    module->SynLoadMaterial("Common/Ball", [&](engine::Material* m) { material = m; });
    module->SynLoadSpriteAtlas("Main", [&](engine::SpriteAtlas* a) { atlas = a; });
    // Both loads run side by side and the pointers themselves serve as flags. If either load ended
    // with null, the wait would use up its 100 frames and the assertion would stop the test.
    ASSERT_TRUE(player->RunUntil([&] { return material && atlas; }, 100));
    EXPECT_NE(atlas->GetSprite("a"), nullptr);

    engine::Material* cachedMaterial = nullptr;
    engine::SpriteAtlas* cachedAtlas = nullptr;
    module->SynLoadMaterial("Common/Ball", [&](engine::Material* m) { cachedMaterial = m; });
    module->SynLoadSpriteAtlas("Main", [&](engine::SpriteAtlas* a) { cachedAtlas = a; });
    EXPECT_EQ(cachedMaterial, material);
    EXPECT_EQ(cachedAtlas, atlas);

    auto materialLoad = module->LoadMaterial("Common/Ball");
    auto atlasLoad = module->LoadSpriteAtlas("Main");
    EXPECT_FALSE(materialLoad.IsCompleted());
    // The cache is bypassed, yet the pointer is the same: the bundle is still open and gives out
    // the object it has already loaded.
    EXPECT_EQ(Await(materialLoad), material) << "the bundle's live asset";
    EXPECT_EQ(Await(atlasLoad), atlas);
    // One reference from the first SynLoadMaterial and one from LoadMaterial; the cached call in
    // between added none.
    EXPECT_EQ(RefCount("materials/common/ball.mat.pakx"), 2);
}

// ---- Broken input -------------------------------------------------------------------------

struct BrokenCase {
    // Becomes the suffix of the generated test name, so it must be unique, non-empty and made of
    // letters and digits.
    const char* name;
    // Puts the files of the case in place before the module starts. It takes the base fixture
    // because the parameterized fixture is declared only after this struct and needs it as its
    // parameter type.
    void (*prepare)(AssetbundleModuleTest&);
};

// The using-declarations make the two file helpers public, so that the free functions below can
// call them from outside the class.
class AssetbundleModuleBrokenTest : public AssetbundleModuleTest, public ::testing::WithParamInterface<BrokenCase> {
public:
    using AssetbundleModuleTest::AddBundle;
    using AssetbundleModuleTest::AddFile;
};

// Adds nothing on purpose: the bundle simply does not exist.
void MissingBundle(AssetbundleModuleTest&) {}
// The bundle itself is sound and opens; only the asset "Icon" is absent from it. The downcast is
// valid because the test body passes its own fixture, which is an AssetbundleModuleBrokenTest;
// calling this with a plain AssetbundleModuleTest would be undefined behaviour.
void MissingAsset(AssetbundleModuleTest& t) {
    static_cast<AssetbundleModuleBrokenTest&>(t).AddBundle("ui/icon.pakx", TextureAsset("Other"));
}
void TruncatedBundle(AssetbundleModuleTest& t) {
    engine::AssetBundleWriter writer;
    writer.AddAsset(*TextureAsset("Icon"));
    std::vector<std::uint8_t> bytes = writer.ToBytes();
    // Only the last 8 bytes go, so the start of the file is still that of a real bundle and the
    // damage lies in its end. The NotABundle case covers content that is wrong from the first
    // byte.
    bytes.resize(bytes.size() - 8);
    static_cast<AssetbundleModuleBrokenTest&>(t).AddFile("ui/icon.pakx", bytes);
}
void NotABundle(AssetbundleModuleTest& t) {
    static_cast<AssetbundleModuleBrokenTest&>(t).AddFile("ui/icon.pakx", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'u', 'n', 'd', 'l', 'e'});
}

// Runs once per BrokenCase. All four kinds of damage must look the same to a caller: a null result
// and the same error line, whatever went wrong underneath.
TEST_P(AssetbundleModuleBrokenTest, EveryFormEndsWithNullAndAFailureLine) {
    GetParam().prepare(*this);
    StartModule();
    const std::string error = "加载资源失败:ui/icon.pakx  AssName:Icon";

    auto load = module->LoadAsset<engine::Texture2D>("UI/Icon", "Icon");
    EXPECT_EQ(Await(load), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, error), 1);

    bool called = false;
    engine::Texture2D* result = reinterpret_cast<engine::Texture2D*>(1);
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { result = t, called = true; });
    ASSERT_TRUE(RunUntilSet(called));
    EXPECT_EQ(result, nullptr);

    // The same request again, right after a failed one. If the failure had been kept as a valid
    // entry, this callback would come during the call.
    called = false;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D*) { called = true; });
    EXPECT_FALSE(called) << "a failure is not answered from the cache";
    ASSERT_TRUE(RunUntilSet(called));
    // One line for the awaitable load and one for each of the two callback loads. The count is
    // cumulative over the whole test.
    EXPECT_EQ(capture->Count(engine::LogType::Error, error), 3);

    bool templateCalled = false;
    engine::GameObject* clone = reinterpret_cast<engine::GameObject*>(1);
    // A prefab load forms its own bundle name, "ui/icon.prefab.pakx", which none of the cases
    // adds. The template form is thus checked against an absent bundle in each of them.
    module->SynLoadPrefab("UI/Icon", [&](engine::GameObject* o) { clone = o, templateCalled = true; });
    ASSERT_TRUE(RunUntilSet(templateCalled));
    EXPECT_EQ(clone, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AssetbundleModule, AssetbundleModuleBrokenTest,
                         ::testing::Values(BrokenCase{"MissingBundle", &MissingBundle},
                                           BrokenCase{"MissingAsset", &MissingAsset},
                                           BrokenCase{"TruncatedBundle", &TruncatedBundle},
                                           BrokenCase{"NotABundle", &NotABundle}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// ---- Scenes -------------------------------------------------------------------------------

/// Progress values with the frame each came in.
struct ProgressLog {
    std::vector<std::pair<int, float>> values;
    AssetbundleModule::ProgressCallback Callback() {
        // The callback holds a pointer to this log, so the log must outlive the load it is passed
        // to and must not be moved or copied in the meantime.
        return [this](float p) { values.emplace_back(engine::Time::FrameCount(), p); };
    }
};

// An ASSERT that fails in here leaves only this helper; the calling test goes on and is still
// marked as failed. `startFrame` must be read before the load is started.
void ExpectOncePerFrameEndingAtOne(const ProgressLog& log, int startFrame) {
    ASSERT_FALSE(log.values.empty());
    EXPECT_GT(log.values.front().first, startFrame) << "never before the end of the first frame";
    // Frames must strictly increase while values may repeat: (5, 0.0), (6, 0.0), (7, 1.0) passes,
    // but two entries for frame 6 would fail. With a single entry the loop does not run.
    for (std::size_t i = 1; i < log.values.size(); ++i) {
        EXPECT_GT(log.values[i].first, log.values[i - 1].first) << "at most once per frame";
        EXPECT_GE(log.values[i].second, log.values[i - 1].second);
    }
    // Compared exactly on purpose: the last report has to be 1 itself, so a final 0.99 fails.
    EXPECT_EQ(log.values.back().second, 1.0f);
}

TEST_F(AssetbundleModuleTest, LoadSceneReportsProgressOncePerFrameAndOpensTheScene) {
    AddBundle("scene/maps/arena01.scnx.pakx", SceneAssetNamed("Arena01"));
    StartModule();

    ProgressLog progress;
    const int start = engine::Time::FrameCount();
    auto load = module->LoadScene("Maps/Arena01", false, progress.Callback());
    EXPECT_TRUE(Await(load));
    ExpectOncePerFrameEndingAtOne(progress, start);
    EXPECT_EQ(progress.values.front().second, 0.0f) << "the bundle comes first";
    // Three values mean at least one report between the opening 0 and the closing 1.
    EXPECT_GE(progress.values.size(), 3u);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Arena01");
    EXPECT_NE(engine::GameObject::Find("Spawn"), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "Finished loading scene Arena01 in "), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "当前场景 Arena01"), 1);
}

TEST_F(AssetbundleModuleTest, LoadSceneWithoutProgressCallbackCompletesTheSameWay) {
    AddBundle("scene/maps/arena02.scnx.pakx", SceneAssetNamed("Arena02"));
    StartModule();
    auto load = module->LoadScene("Maps/Arena02", false);
    EXPECT_TRUE(Await(load));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Arena02");
    EXPECT_EQ(capture->Count("当前场景 Arena02"), 1);
}

TEST_F(AssetbundleModuleTest, SynLoadSceneHandsCompleteTheActiveSceneAfterAnAdditiveLoad) {
    AddBundle("scene/maps/arena03.scnx.pakx", SceneAssetNamed("Arena03"));
    StartModule();
    const std::string before = engine::SceneManager::GetActiveScene()->GetName();
    // Without this guard the check on the completed name below could not tell the active scene
    // from the loaded one.
    ASSERT_NE(before, "Arena03");

    // The optional separates "not called yet" from "called with an empty name", which is how a
    // failed load reports itself.
    std::optional<std::string> completed;
    ProgressLog progress;
    const int start = engine::Time::FrameCount();
    module->SynLoadScene("Maps/Arena03", true, [&](const std::string& name) { completed = name; }, progress.Callback());
    ASSERT_TRUE(player->RunUntil([&] { return completed.has_value(); }, 100));
    EXPECT_EQ(*completed, before) << "the active scene, not the one loaded";
    // The additive load did take place: the scene is present beside the active one, although the
    // callback names the other.
    EXPECT_NE(engine::SceneManager::GetSceneByName("Arena03"), nullptr);
    ExpectOncePerFrameEndingAtOne(progress, start);
    EXPECT_EQ(capture->Count("当前场景 " + before), 1);
}

struct BrokenSceneCase {
    // Serves as the test name suffix and also goes into the scene name, giving "LostNoBundle" and
    // "LostOtherScene", so each case searches the log for its own lines.
    const char* name;
    bool writeBundle;      ///< false: no scene bundle at all
    const char* inBundle;  ///< the scene the bundle holds
};

class AssetbundleModuleBrokenSceneTest : public AssetbundleModuleTest,
                                         public ::testing::WithParamInterface<BrokenSceneCase> {};

TEST_P(AssetbundleModuleBrokenSceneTest, AFailedSceneLoadIsReportedAsAFailure) {
    const std::string sceneName = std::string("Lost") + GetParam().name;
    std::string lower = sceneName;
    // Builds the bundle name the module will ask for: "LostOtherScene" becomes
    // "scene/maps/lostotherscene.scnx.pakx". The cast to unsigned char is needed because tolower
    // is undefined for negative char values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string bundle = "scene/maps/" + lower + ".scnx.pakx";
    // With a bundle present, the failure comes only when the wanted scene is not found inside it,
    // a later stage than a missing bundle.
    if (GetParam().writeBundle) AddBundle(bundle, SceneAssetNamed(GetParam().inBundle));
    StartModule();
    const std::string active = engine::SceneManager::GetActiveScene()->GetName();

    std::optional<std::string> completed;
    ProgressLog progress;
    module->SynLoadScene("Maps/" + sceneName, false, [&](const std::string& name) { completed = name; }, progress.Callback());
    ASSERT_TRUE(player->RunUntil([&] { return completed.has_value(); }, 100)) << "the load ends";
    EXPECT_EQ(*completed, "") << "no scene name for a scene that did not load";
    // The load was not additive, so success would have replaced the active scene. A failed one
    // must leave it as it was.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), active);
    ASSERT_FALSE(progress.values.empty());
    // Progress reaches 1 even here. It says that the load has ended, not that it succeeded;
    // success is told by the name or by the awaited bool.
    EXPECT_EQ(progress.values.back().second, 1.0f);
    EXPECT_EQ(capture->Count("Finished loading scene " + sceneName + " in "), 1);
    EXPECT_EQ(capture->Count("当前场景 " + active), 1);

    auto load = module->LoadScene("Maps/" + sceneName, false);
    EXPECT_FALSE(Await(load)) << "the awaitable form ends false";
}

INSTANTIATE_TEST_SUITE_P(AssetbundleModule, AssetbundleModuleBrokenSceneTest,
                         ::testing::Values(BrokenSceneCase{"NoBundle", false, ""},
                                           BrokenSceneCase{"OtherScene", true, "SomethingElse"}),
                         [](const ::testing::TestParamInfo<BrokenSceneCase>& info) { return std::string(info.param.name); });

// ---- Shutdown while loading ---------------------------------------------------------------

TEST_F(AssetbundleModuleTest, LoadsStillRunningAtShutdownEndWithNullAndStoreNothing) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    AddBundle("scene/maps/arena04.scnx.pakx", SceneAssetNamed("Arena04"));
    StartModule();

    bool called = false;
    engine::Texture2D* result = reinterpret_cast<engine::Texture2D*>(1);
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { result = t, called = true; });
    auto awaited = module->LoadPrefab("Roles/Hero");
    std::optional<std::string> sceneDone;
    module->SynLoadScene("Maps/Arena04", false, [&](const std::string& name) { sceneDone = name; });
    // No frame has run since the three loads were started, so they are certainly still under way
    // when the shutdown comes.
    module->Shutdown();

    ASSERT_TRUE(player->RunUntil([&] { return called && awaited.IsCompleted() && sceneDone; }, 20)) << "nothing hangs";
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(awaited.Result(), nullptr);
    // A load cut off by the shutdown looks like a failed one: called back once it ends, with an
    // empty name.
    EXPECT_EQ(*sceneDone, "");
    // A late result must not be written into the emptied cache, where it would still be found
    // after the next Init.
    EXPECT_EQ(module->GetCachedAsset(IconKey(engine::AssetKind::Texture2D)), nullptr);
}

TEST_F(AssetbundleModuleTest, ALoadOutlivingItsModuleEndsWithNull) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();
    bool called = false;
    engine::Texture2D* result = reinterpret_cast<engine::Texture2D*>(1);
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D* t) { result = t, called = true; });
    // Destroys the module while its load is pending. The callback must come all the same, and it
    // touches only locals of this test. `module` is empty from here on and must not be used.
    module.reset();
    ASSERT_TRUE(RunUntilSet(called, 20));
    EXPECT_EQ(result, nullptr);
}

} // namespace
} // namespace abmtest
