// The asset-bundle module's life cycle, caches and the bundle names its loads form.
#include "tests/framework/resources/AssetbundleModuleTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/resources/LogMode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace abmtest {
namespace {

using GameFramework::AssetBundleManager;
using GameFramework::AssetbundleModule;
using GameFramework::StartupFailure;

// The log line that goes with a finished set-up; the tests count it to see how often that
// happened.
constexpr const char* kInitDone = "AssetbundleModule初始化完成";

TEST_F(AssetbundleModuleTest, UsageLoadsATemplateCloneAfterTheSetUp) {
    AddBundle("roles/hero.prefab.pakx", TemplateAsset("Hero"));
    StartModule();
    EXPECT_EQ(module->Priority(), 120);

    engine::Task<engine::GameObject*> load = module->LoadPrefab("Roles/Hero");
    engine::GameObject* hero = Await(load);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetName(), "Hero");
}

TEST_F(AssetbundleModuleTest, CallsBackTwoFramesAfterTheManifestLoadHasEnded) {
    // The set-up is done step by step instead of through StartModule, so that the state straight
    // after Init can be examined.
    InstallServices();
    MakeModule();
    module->Init({});
    // No frame has run yet, so the next checks show what Init does by itself: it sets the log mode
    // and creates the manager object, but does not report readiness.
    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(AssetBundleManager::logMode, GameFramework::LogMode::JustErrors);
    ASSERT_NE(AssetBundleManager::managerObject(), nullptr);
    EXPECT_EQ(AssetBundleManager::managerObject()->GetName(), "AssetBundleManager");
    // Objects in the DontDestroyOnLoad scene survive a scene change, so the manager stays when
    // LoadScene replaces the active scene.
    EXPECT_EQ(AssetBundleManager::managerObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());

    ASSERT_TRUE(player->RunUntil([&] { return module->isInit; }, 100));
    EXPECT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr) << "the manifest of the game is in";
    // `isInit` goes up before the completion callback. If it is first seen true after frame N,
    // `completions` is 0 after N and N+1 and becomes 1 after N+2. Code that needs the finished
    // set-up must wait for the callback, not for the flag.
    EXPECT_EQ(completions, 0);
    player->Step();
    EXPECT_TRUE(module->isInit);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(capture->Count(kInitDone), 0);
    player->Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(capture->Count(kInitDone), 1);

    // Five spare frames show that the callback does not come a second time.
    player->Run(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetbundleModuleTest, InitOnAnInitialisedModuleCallsBackAtOnceAndLoadsNoManifest) {
    StartModule();
    const engine::AssetBundleManifest* manifest = AssetBundleManager::AssetBundleManifestObject();
    ASSERT_NE(manifest, nullptr);
    // Lets the operations of the first set-up finish. With the list known to be empty, any
    // operation seen after the second Init would have come from that call.
    player->Run(2);
    ASSERT_TRUE(AssetBundleManager::Operations().empty());

    module->Init({});
    // StartModule accounts for the first completion. The second comes inside Init, before a frame
    // is run.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(AssetBundleManager::Operations().empty()) << "no manifest operation";
    player->Run(5);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(AssetBundleManager::AssetBundleManifestObject(), manifest);
    // The immediate callback does not write the line again, so the log shows one set-up although
    // there were two completions.
    EXPECT_EQ(capture->Count(kInitDone), 1);
}

// One way in which the manifest can be unreadable, together with the texts the failure has to
// produce.
struct BrokenManifestCase {
    const char* name;
    bool writeManifest;     ///< false: the index lists no manifest bundle
    bool truncateManifest;  ///< the manifest bundle's file is cut short
    const char* managerError;  ///< how the manager reports it
    const char* detail;        ///< why, as the stop line gives it
};

class AssetbundleModuleManifestTest : public AssetbundleModuleTest,
                                      public ::testing::WithParamInterface<BrokenManifestCase> {};

TEST_P(AssetbundleModuleManifestTest, AManifestThatCannotBeReadStopsTheSetUpWithOneLine) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    if (GetParam().truncateManifest) {
        // Builds a real manifest and cuts its file in half, so the file exists and begins
        // correctly but cannot be read to its end. It is stored under the game's name, which is
        // where the manifest bundle is looked for.
        engine::AssetBundleManifest manifest;
        manifest.AddBundle("ui/icon.pakx");
        engine::AssetBundleWriter writer;
        ASSERT_TRUE(writer.AddAsset(manifest));
        std::vector<std::uint8_t> bytes = writer.ToBytes();
        bytes.resize(bytes.size() / 2);
        AddFile(kGame, bytes);
    }
    // Both cases pass false: the first because there must be no manifest at all, the second
    // because the cut file added above takes its place.
    InstallServices(GetParam().writeManifest);
    MakeModule();
    module->Init({});
    // Waits for the recorded failure, since the completion callback is not going to come in this
    // test.
    ASSERT_TRUE(player->RunUntil([] { return StartupFailure::HasFailed(); }, 100));
    // More than the two frames that normally lie between `isInit` and the callback, so a late
    // completion would still be noticed.
    player->Run(3);

    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(completions, 0) << "the start-up chain stops here";
    EXPECT_EQ(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, GetParam().managerError), 2) << "the manager's own report and the stop line";
    const std::string& line = StartupFailure::Line();
    // The stop line is put together from the game's name, a fixed text and the manager's error.
    // The reason follows somewhere after that, which is why the next check searches for it instead
    // of comparing the whole line.
    EXPECT_TRUE(line.starts_with(std::string(kGame) + "的Manifest文件加载失败：" + GetParam().managerError)) << line;
    EXPECT_NE(line.find(GetParam().detail), std::string::npos) << line;
    EXPECT_EQ(capture->Count(kInitDone), 0);
}

INSTANTIATE_TEST_SUITE_P(AssetbundleModule, AssetbundleModuleManifestTest,
                         ::testing::Values(BrokenManifestCase{"NotInTheIndex", false, false, "Arena could not be found locally.",
                                                              "does not list it"},
                                           BrokenManifestCase{"Truncated", false, true, "Arena is not a valid asset bundle.",
                                                              "truncated or damaged"}),
                         [](const ::testing::TestParamInfo<BrokenManifestCase>& info) { return std::string(info.param.name); });

TEST_F(AssetbundleModuleTest, CachesKeepTheLastEntryPerNameAndShutdownThenInitEmptiesThem) {
    AddBundle("ui/icon.pakx", TextureAsset("Icon"));
    StartModule();
    // Adopt takes over the unique_ptr and returns a plain pointer, so the test does not delete
    // these objects itself.
    engine::Texture2D* first = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("first", 1, 1));
    engine::Texture2D* second = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("second", 1, 1));
    engine::Sprite* spriteA = engine::Asset::Adopt(std::make_unique<engine::Sprite>("a", first, engine::Rect{0, 0, 1, 1}));
    engine::Sprite* spriteB = engine::Asset::Adopt(std::make_unique<engine::Sprite>("b", first, engine::Rect{0, 0, 1, 1}));

    EXPECT_EQ(module->GetSprite("icon"), nullptr);
    module->AddSprite("icon", spriteA);
    module->AddSprite("icon", spriteB);
    EXPECT_EQ(module->GetSprite("icon"), spriteB);
    module->AddGetTexture2D("tex", first);
    module->AddGetTexture2D("tex", second);
    EXPECT_EQ(module->GetTexture2D("tex"), second);
    // "icon" was stored as a sprite only; asking for a texture of that name must not find it.
    EXPECT_EQ(module->GetTexture2D("icon"), nullptr) << "the caches are separate";

    bool loaded = false;
    module->SynLoadAsset<engine::Texture2D>("UI/Icon", "Icon", [&](engine::Texture2D*) { loaded = true; });
    ASSERT_TRUE(RunUntilSet(loaded));
    const std::string key = AssetbundleModule::CacheKey("ui/icon.pakx", "Icon", engine::AssetKind::Texture2D);
    // Makes sure the entry exists before the shutdown, otherwise its absence afterwards would
    // prove nothing.
    ASSERT_NE(module->GetCachedAsset(key), nullptr);

    module->Shutdown();
    EXPECT_FALSE(module->isInit);
    EXPECT_EQ(module->GetSprite("icon"), nullptr);
    EXPECT_EQ(module->GetCachedAsset(key), nullptr);
    EXPECT_TRUE(AssetBundleManager::LoadedAssetBundles().empty());
    // The bundles are gone as soon as Shutdown returns, but the manager object is looked at only
    // after a frame has run.
    player->Step();
    EXPECT_EQ(AssetBundleManager::managerObject(), nullptr);

    // Shutdown lowered `isInit`, so this Init goes through the whole set-up again instead of
    // calling back at once. Completion 1 came from StartModule and completion 2 ends this wait.
    module->Init({});
    ASSERT_TRUE(player->RunUntil([&] { return completions == 2; }, 100));
    EXPECT_NE(AssetBundleManager::managerObject(), nullptr) << "a new manager object";
    EXPECT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr) << "a new manifest load";
    // Checked again after the restart: a new set-up must not bring back entries from before the
    // shutdown.
    EXPECT_EQ(module->GetSprite("icon"), nullptr);
    EXPECT_EQ(module->GetTexture2D("tex"), nullptr);
    EXPECT_EQ(module->GetCachedAsset(key), nullptr);
}

TEST_F(AssetbundleModuleTest, SetCachedAssetReplacesAndAnEmptyOrDestroyedEntryReadsAsAbsent) {
    // The module is only created, without services or Init; these cache operations work without a
    // running manager.
    MakeModule();
    auto* a = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("a", 1, 1));
    auto* b = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("b", 1, 1));
    module->SetCachedAsset("k", a);
    module->SetCachedAsset("k", b);
    EXPECT_EQ(module->GetCachedAsset("k"), b);
    // Storing null replaces the object, and the entry then reads exactly like a name that was
    // never stored.
    module->SetCachedAsset("k", nullptr);
    EXPECT_EQ(module->GetCachedAsset("k"), nullptr);
    module->SetCachedAsset("k", a);
    // The object is destroyed at once, with no frame in between, while the entry still refers to
    // it. The read has to detect that; `a` itself must not be used afterwards.
    engine::Object::DestroyImmediate(a);
    EXPECT_EQ(module->GetCachedAsset("k"), nullptr);
    EXPECT_EQ(module->GetCachedAsset("missing"), nullptr);
}

TEST_F(AssetbundleModuleTest, TheCacheKeyJoinsBundleAndAssetNamesAndTellsKindsApart) {
    const std::string textureKey = AssetbundleModule::CacheKey("ui/icon.pakx", "Icon", engine::AssetKind::Texture2D);
    const std::string spriteKey = AssetbundleModule::CacheKey("ui/icon.pakx", "Icon", engine::AssetKind::Sprite);
    // Only the beginning is fixed: bundle name directly followed by asset name. How the kind is
    // added after it is left open, as long as the keys differ.
    EXPECT_TRUE(textureKey.starts_with("ui/icon.pakxIcon"));
    EXPECT_NE(textureKey, spriteKey);
    EXPECT_EQ(AssetbundleModule::CacheKey("ui/icon.pakx", "Icon", engine::AssetKind::Texture2D), textureKey);
}

// ---- Bundle names -----------------------------------------------------------------------

enum class LoadKind { Asset, Prefab, Material, Atlas, Scene };

// One row of the naming table: what the caller passes in, and the bundle and asset names that must
// come out of it.
struct NameCase {
    const char* name;
    LoadKind kind;
    const char* callerName;  ///< the name handed to the module
    // For a prefab, an empty string means that the last part of `callerName` is the asset name.
    // Materials, atlases and scenes have no such argument, so it is not passed on for them.
    const char* assetArg;    ///< asset name argument where the operation takes one
    const char* bundle;      ///< the bundle the manager must be asked for
    const char* asset;       ///< the asset (or scene) inside it
};

class AssetbundleModuleNameTest : public AssetbundleModuleTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // The result becomes part of the cache key, so each kind must be the one under which the
    // module stores that sort of load. A wrong mapping would make the lookup at the end of the
    // test find nothing.
    engine::AssetKind KindOf(LoadKind kind) const {
        switch (kind) {
        case LoadKind::Asset: return engine::AssetKind::Texture2D;
        case LoadKind::Prefab: return engine::AssetKind::GameObjectTemplate;
        case LoadKind::Material: return engine::AssetKind::Material;
        case LoadKind::Atlas: return engine::AssetKind::SpriteAtlas;
        case LoadKind::Scene: return engine::AssetKind::SceneAsset;
        }
        // Reached only for a value outside the enumeration. Leaving out a default case lets the
        // compiler warn when an enumerator is added but not handled.
        return engine::AssetKind::Text;
    }
};

TEST_P(AssetbundleModuleNameTest, AsksTheManagerForTheFormedBundleAndAssetNames) {
    const NameCase& c = GetParam();
    // Files go in under the expected names, not under names worked out by the module. The loads
    // below can therefore succeed only if the module forms exactly the same ones.
    switch (c.kind) {
    case LoadKind::Asset: AddBundle(c.bundle, TextureAsset(c.asset)); break;
    case LoadKind::Prefab: AddBundle(c.bundle, TemplateAsset(c.asset)); break;
    case LoadKind::Material: AddBundle(c.bundle, MaterialAsset(c.asset)); break;
    case LoadKind::Atlas: AddAtlasBundle(c.bundle, c.asset); break;
    case LoadKind::Scene: AddBundle(c.bundle, SceneAssetNamed(c.asset)); break;
    }
    StartModule();

    // The awaitable form.
    std::string loadedName;
    switch (c.kind) {
    case LoadKind::Asset: {
        auto load = module->LoadAsset<engine::Texture2D>(c.callerName, c.assetArg);
        // On a null result `loadedName` stays empty and the comparison after the switch fails, so
        // no case needs a check of its own.
        if (auto* t = Await(load)) loadedName = t->GetName();
        break;
    }
    case LoadKind::Prefab: {
        auto load = module->LoadPrefab(c.callerName, c.assetArg);
        if (auto* o = Await(load)) loadedName = o->GetName();
        break;
    }
    case LoadKind::Material: {
        auto load = module->LoadMaterial(c.callerName);
        if (auto* m = Await(load)) loadedName = m->GetName();
        break;
    }
    case LoadKind::Atlas: {
        auto load = module->LoadSpriteAtlas(c.callerName);
        if (auto* a = Await(load)) {
            loadedName = a->GetName();
            EXPECT_EQ(a->GetSpriteCount(), 2);
        }
        break;
    }
    case LoadKind::Scene: {
        auto load = module->LoadScene(c.callerName, false);
        // LoadScene yields only a bool, so the name is read from the active scene, which the
        // non-additive load has replaced.
        if (Await(load)) loadedName = engine::SceneManager::GetActiveScene()->GetName();
        break;
    }
    }
    EXPECT_EQ(loadedName, c.asset);
    EXPECT_GE(RefCount(c.bundle), 1) << "the bundle was opened under the formed name";
    EXPECT_EQ(capture->Count(engine::LogType::Error, kLoadFailed), 0);
    // Scenes stop here: their callback form hands over a scene name, not an asset that could be
    // looked up in the cache.
    if (c.kind == LoadKind::Scene) return;

    // The callback form caches under the formed names.
    const std::string key = AssetbundleModule::CacheKey(c.bundle, c.asset, KindOf(c.kind));
    bool called = false;
    bool gotOne = false;
    switch (c.kind) {
    case LoadKind::Asset:
        // `gotOne` takes the pointer as a bool. Two flags are needed to tell a callback with null
        // from one that did not come.
        module->SynLoadAsset<engine::Texture2D>(c.callerName, c.assetArg, [&](engine::Texture2D* t) { called = true, gotOne = t; });
        break;
    case LoadKind::Prefab:
        module->SynLoadPrefab(c.callerName, [&](engine::GameObject* o) { called = true, gotOne = o; }, c.assetArg);
        break;
    case LoadKind::Material:
        module->SynLoadMaterial(c.callerName, [&](engine::Material* m) { called = true, gotOne = m; });
        break;
    case LoadKind::Atlas:
        module->SynLoadSpriteAtlas(c.callerName, [&](engine::SpriteAtlas* a) { called = true, gotOne = a; });
        break;
    // Not reached because of the return above; it keeps the switch complete over the enumeration.
    case LoadKind::Scene: break;
    }
    ASSERT_TRUE(RunUntilSet(called));
    EXPECT_TRUE(gotOne);
    EXPECT_NE(module->GetCachedAsset(key), nullptr) << key;
}

// Formed bundle names are lower case while asset names keep theirs. "Main/Icons" as an atlas gives
// "uiatlas/" + "main/icons" + ".spriteatlas.pakx", and its last part "Icons" is the asset. "Ball"
// without a folder is its own last part and gives "ball.prefab.pakx".
INSTANTIATE_TEST_SUITE_P(
    AssetbundleModule, AssetbundleModuleNameTest,
    ::testing::Values(
        NameCase{"AssetKeepsItsCase", LoadKind::Asset, "UI/Icons", "BigIcon", "ui/icons.pakx", "BigIcon"},
        NameCase{"PrefabTakesTheLastPart", LoadKind::Prefab, "Roles/Hero", "", "roles/hero.prefab.pakx", "Hero"},
        NameCase{"PrefabWithAssetName", LoadKind::Prefab, "Roles/Hero", "HeroB", "roles/hero.prefab.pakx", "HeroB"},
        NameCase{"PrefabWithoutFolder", LoadKind::Prefab, "Ball", "", "ball.prefab.pakx", "Ball"},
        NameCase{"Material", LoadKind::Material, "Common/Ball", "", "materials/common/ball.mat.pakx", "Ball"},
        NameCase{"SpriteAtlas", LoadKind::Atlas, "Main/Icons", "", "uiatlas/main/icons.spriteatlas.pakx", "Icons"},
        NameCase{"Scene", LoadKind::Scene, "Maps/Arena01", "", "scene/maps/arena01.scnx.pakx", "Arena01"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(AssetbundleModuleTest, LoadAssetInternalHandsTheNamesOverUnchanged) {
    // The name has capitals and no ".pakx" ending, so it would not survive the forming that
    // LoadAsset does, where "UI/Icon" becomes "ui/icon.pakx". Finding it shows that
    // LoadAssetInternal expects names that are already final.
    AddBundle("Sound/Hit.ogg", MaterialAsset("HitMat"));
    StartModule();
    auto load = module->LoadAssetInternal<engine::Material>("Sound/Hit.ogg", "HitMat");
    engine::Material* material = Await(load);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(RefCount("Sound/Hit.ogg"), 1);
}

} // namespace
} // namespace abmtest
