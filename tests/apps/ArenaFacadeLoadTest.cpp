// Every kind of shipped bundle (template, scene, atlas with its sprites, material, texture,
// text) reached through the loading facades the game uses, after a real boot on the content the
// build wrote: the classic facades on the classic back end, the package facade on the package one.
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/AtlasLoader.h"
#include "framework/resources/LoadHelper.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/NormalPool.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "platform/bundlepkg/AssetHandle.h"
#include "platform/bundlepkg/SceneHandle.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Arena {
namespace {

using GameFramework::ResourcesInfo;
using GameFramework::ResLoadHelper;

// Boots the arena and then loads bundled assets through the game's loading facades, checking that
// each load ends with an object of the expected type. Most facade calls answer through a handler,
// so a test starts the call and steps the game until the handler has run. Loaded does this for
// classic handles, a local lambda does it for package handles, and Await does it for tasks. Atlas
// and scene loads keep their own local flags because their handlers take other arguments. Every
// wait passes StepUntil the limit 500, so a load that does not end fails the test instead of
// hanging it.
class ArenaFacadeLoadTest : public ArenaTest {
protected:
    /// The handle a classic facade call hands its handler, once the load ended.
    template <class Start>
    std::shared_ptr<ResourcesInfo> Loaded(Start start) {
        // The handler writes to these locals by reference. The separate flag lets a handler called
        // with a null handle still count as ended, so "failed" and "not answered" stay apart.
        std::shared_ptr<ResourcesInfo> info;
        bool ended = false;
        start([&](std::shared_ptr<ResourcesInfo> res) {
            info = std::move(res);
            ended = true;
        });
        // EXPECT is used because gtest's ASSERT macros return without a value and so need a void
        // function. After a timeout the caller receives null and its own check fails too.
        EXPECT_TRUE(StepUntil([&] { return ended; }, 500)) << "the handler was not called";
        return info;
    }

    // Takes the task by reference, so callers keep it in a named variable. The result is read only
    // once the task has completed; otherwise T{} is returned, which is null for the pointer
    // results used here.
    template <class T>
    T Await(engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 500)) << "the task did not end";
        return task.IsCompleted() ? task.Result() : T{};
    }

    // A null handle and a main object of another type both give nullptr, so one null check by the
    // caller covers the handle, the object and its type.
    template <class T>
    static T* MainAs(const std::shared_ptr<ResourcesInfo>& info) {
        return info ? dynamic_cast<T*>(info->mainObject()) : nullptr;
    }
};

TEST_F(ArenaFacadeLoadTest, TheClassicFacadesReachEveryShippedBundleKind) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();

    // ResLoadHelper, one call per kind.
    auto prefab = Loaded([](auto h) { ResLoadHelper::LoadPrefab("Ball", h); });
    // The template is checked before its root is read, since the name check dereferences it. The
    // same handle then creates the live object.
    auto* ballTemplate = MainAs<engine::GameObjectTemplate>(prefab);
    ASSERT_NE(ballTemplate, nullptr);
    EXPECT_EQ(ballTemplate->GetRoot().name, "Ball");
    engine::GameObject* ball = prefab->Instantiate(true);
    ASSERT_NE(ball, nullptr);

    auto material = Loaded([](auto h) { ResLoadHelper::LoadMaterial("common", h); });
    ASSERT_NE(MainAs<engine::Material>(material), nullptr);
    EXPECT_EQ(MainAs<engine::Material>(material)->GetShaderName(), "Standard");

    auto texture = Loaded([](auto h) { ResLoadHelper::LoadTexture("icon.png", h); });
    ASSERT_NE(MainAs<engine::Texture2D>(texture), nullptr);
    EXPECT_EQ(MainAs<engine::Texture2D>(texture)->GetWidth(), 4);

    auto text = Loaded([](auto h) { ResLoadHelper::LoadAsset("Texts/Help", h); });
    ASSERT_NE(MainAs<engine::TextAsset>(text), nullptr);
    EXPECT_NE(MainAs<engine::TextAsset>(text)->GetText().find("球"), std::string::npos);

    auto atlasBundle = Loaded([](auto h) { ResLoadHelper::LoadAsset("UIAtlas/common.spriteatlas", h); });
    ASSERT_NE(MainAs<engine::SpriteAtlas>(atlasBundle), nullptr) << "the atlas is the atlas bundle's main object";
    // The handle of the atlas bundle also serves single sprites by name. The expected width of 32
    // is that of "button".
    engine::Texture2D* button = atlasBundle->LoadTextureForAtlas("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetWidth(), 32);

    // The optional is empty until the handler runs, so an answer of null still ends the wait and
    // is then caught by the null check below.
    std::optional<engine::SpriteAtlas*> atlas;
    ResLoadHelper::LoadSpriteAtlas("common", [&](engine::SpriteAtlas* a) { atlas = a; });
    ASSERT_TRUE(StepUntil([&] { return atlas.has_value(); }, 500));
    ASSERT_NE(*atlas, nullptr);
    EXPECT_NE((*atlas)->GetSprite("panel"), nullptr);

    bool sceneEnded = false;
    ResLoadHelper::LoadScene("arena_demo", [&](std::shared_ptr<ResourcesInfo>) { sceneEnded = true; }, true, {});
    // Waits for the handler and for "Floor" to be findable, as the handler's call alone would not
    // prove that the scene's objects are there.
    ASSERT_TRUE(StepUntil([&] { return sceneEnded && engine::GameObject::Find("Floor"); }, 500));
    EXPECT_NE(engine::GameObject::Find("Marker"), nullptr);

    // LoadHelper, the awaitable facade.
    auto prefabTask = GameFramework::LoadHelper::LoadPrefab("ball");
    // Each task has its own variable because Await takes a non-const reference, to which a
    // temporary cannot bind.
    EXPECT_NE(Await(prefabTask), nullptr);
    auto textureTask = GameFramework::LoadHelper::LoadTexture("icon");
    EXPECT_NE(Await(textureTask), nullptr);
    auto cutTask = GameFramework::LoadHelper::LoadTexture2DForAtlas("common", "panel");
    EXPECT_NE(Await(cutTask), nullptr);
    auto materialTask = GameFramework::LoadHelper::LoadAsset<engine::Material>("materials/common.mat", "ball");
    EXPECT_NE(Await(materialTask), nullptr);

    // AtlasLoader answers a late-bound atlas request.
    engine::GameObject* loaderObject = engine::GameObject::Create("AtlasLoader");
    // The component is added before the request is made, so that something is there to answer it.
    // The result of RequestAtlas is asserted first, and only then is the callback waited for.
    loaderObject->AddComponent<GameFramework::AtlasLoader>();
    std::optional<engine::SpriteAtlas*> requested;
    ASSERT_TRUE(engine::SpriteAtlasManager::RequestAtlas("common", [&](engine::SpriteAtlas* a) { requested = a; }));
    ASSERT_TRUE(StepUntil([&] { return requested.has_value(); }, 500));
    ASSERT_NE(*requested, nullptr);
    EXPECT_NE((*requested)->GetSprite("button"), nullptr);

    // NormalPool spawns the template.
    GameFramework::NormalPool pool;
    engine::GameObject* poolRoot = engine::GameObject::Create("BallPoolRoot");
    // The pool is created before the first Spawn, and the spawned object is handed back before the
    // pool is destroyed.
    pool.CreateObjectPool("balls", 4, 60.0f, poolRoot->GetTransform(), false);
    auto spawn = pool.Spawn("Prefabs/ball");
    engine::GameObject* spawned = Await(spawn);
    ASSERT_NE(spawned, nullptr);
    pool.UnSpawn(spawned);
    pool.DestroyObjectPool();
}

TEST_F(ArenaFacadeLoadTest, ThePackageFacadeReachesEveryShippedBundleKind) {
    // Set before the boot, so that the program starts on the package back end. The facade calls
    // below rely on it.
    GameFramework::AppSetting::UseNewRes = true;
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    using GameFramework::NewResLoadHelper;
    using Handle = std::shared_ptr<platform::bundlepkg::AssetHandle>;
    // Does the work of Loaded for package handles, whose handler takes an AssetHandle instead of a
    // ResourcesInfo.
    const auto loaded = [&](auto start) {
        Handle handle;
        bool ended = false;
        start([&](Handle h) {
            handle = std::move(h);
            ended = true;
        });
        EXPECT_TRUE(StepUntil([&] { return ended; }, 500));
        return handle;
    };

    Handle prefab = loaded([](auto h) { NewResLoadHelper::LoadPrefab("ball", h); });
    ASSERT_NE(prefab, nullptr);
    // The asset is asked for by type here, where the classic test casts the handle's main object.
    ASSERT_NE(prefab->GetAssetObject<engine::GameObjectTemplate>(), nullptr);
    EXPECT_NE(prefab->InstantiateSync(), nullptr);

    Handle material = loaded([](auto h) { NewResLoadHelper::LoadMaterial("ball", h); });
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->GetAssetObject<engine::Material>(), nullptr);

    Handle texture = loaded([](auto h) { NewResLoadHelper::LoadTexture("icon.png", h); });
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->GetAssetObject<engine::Texture2D>(), nullptr);

    Handle text = loaded([](auto h) { NewResLoadHelper::LoadAsset("texts/help.txt", h); });
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetAssetObject<engine::TextAsset>(), nullptr);

    std::optional<engine::SpriteAtlas*> atlas;
    NewResLoadHelper::LoadSpriteAtlas("common", [&](engine::SpriteAtlas* a) { atlas = a; });
    ASSERT_TRUE(StepUntil([&] { return atlas.has_value(); }, 500));
    ASSERT_NE(*atlas, nullptr);
    EXPECT_NE((*atlas)->GetSprite("button"), nullptr);

    bool sceneEnded = false;
    // The handler ignores its scene handle; the appearance of "Floor" is the evidence that the
    // scene loaded.
    NewResLoadHelper::LoadScene("arena_demo", [&](std::shared_ptr<platform::bundlepkg::SceneHandle>) { sceneEnded = true; }, true);
    ASSERT_TRUE(StepUntil([&] { return sceneEnded && engine::GameObject::Find("Floor"); }, 500));

    // This is the same pool class as in the classic test, now run with UseNewRes on. Here the pool
    // is destroyed while its spawned object is still out.
    GameFramework::NormalPool pool;
    engine::GameObject* poolRoot = engine::GameObject::Create("BallPoolRoot");
    pool.CreateObjectPool("balls", 4, 60.0f, poolRoot->GetTransform(), false);
    auto spawn = pool.Spawn("Prefabs/ball");
    EXPECT_NE(Await(spawn), nullptr);
    pool.DestroyObjectPool();
}

} // namespace
} // namespace Arena
