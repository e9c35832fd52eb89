// Pooled screen instances: parked inactive while idle, back under their parent when spawned,
// destroyed when the pool lets them go, made from their template asset by the helper.
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/ui/UIFormInstanceHelper.h"
#include "framework/ui/UIFormInstanceObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameFramework::UIFormInstanceHelper;
using GameFramework::UIFormInstanceObject;

// Follows one instance through its whole life in the pool: registered in use, parked, spawned
// again, then released and destroyed.
TEST(UIFormInstance, APooledScreenParksWhileIdleAndReturnsToItsParent) {
    engine::Player player;
    engine::GameObject* asset = engine::GameObject::Create("ShopForm");
    engine::GameObject::Create("Title")->GetTransform()->SetParent(asset->GetTransform(), false);
    engine::GameObject* window = engine::GameObject::Create("UIWindow");
    window->GetTransform()->SetPosition({100, 0, 0});
    engine::GameObject* parking = engine::GameObject::Create("Parking");
    parking->GetTransform()->SetPosition({-500, 0, 0});

    // The helper returns a general object pointer, so it is cast back before its transform can be
    // used.
    auto* instance = dynamic_cast<engine::GameObject*>(UIFormInstanceHelper::InstantiateUIForm(asset));
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, asset);
    EXPECT_NE(instance->GetTransform()->Find("Title"), nullptr) << "a copy of the whole template";
    instance->GetTransform()->SetParent(window->GetTransform(), false);
    instance->GetTransform()->SetLocalPosition({5, 0, 0});

    GameFramework::ObjectPoolManager pools;
    auto* pool = pools.CreateSingleSpawnObjectPool<UIFormInstanceObject>("forms");
    // The final true registers the entry as already in use, so it stays active under the window
    // and can be unspawned next.
    pool->Register(std::make_unique<UIFormInstanceObject>("ShopForm", asset, instance, parking->GetTransform()), true);
    EXPECT_TRUE(instance->ActiveSelf());

    pool->Unspawn(instance);
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(instance->GetTransform()->GetParent(), parking->GetTransform());
    // The local x of 5 survives the move, so under the parking object at -500 the instance sits at
    // world -495.
    EXPECT_FLOAT_EQ(instance->GetTransform()->GetLocalPosition().x, 5.0f) << "parked without keeping the world position";

    UIFormInstanceObject* again = pool->Spawn("ShopForm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Instance(), instance);
    EXPECT_TRUE(instance->ActiveSelf());
    EXPECT_EQ(instance->GetTransform()->GetParent(), window->GetTransform());
    // Back under the window at 100, the kept local offset gives 100 + 5 = 105. The entry found the
    // window again without being told about it.
    EXPECT_FLOAT_EQ(instance->GetTransform()->GetPosition().x, 105.0f);

    // The Ref can still be tested after the object is gone, which the raw pointer cannot.
    const engine::Ref<engine::GameObject> copy(instance);
    pool->Unspawn(instance);
    // Only idle entries are released, so the Unspawn has to come first; the frame after it lets
    // the destruction take effect.
    pool->ReleaseAllUnused();
    player.Step();
    EXPECT_FALSE(copy) << "released by the pool: destroyed";
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(asset->IsDestroyRequested()) << "the template stays";
}

// An asset that is not a GameObject, or a null one, gives null instead of a copy. The pool entry
// also accepts such an asset: its spawn and unspawn steps leave it alone, so the null parking
// transform is never needed.
TEST(UIFormInstance, OnlySceneObjectsAreCopiedOrMoved) {
    engine::Player player;
    auto text = std::make_unique<engine::TextAsset>("Config", "{}");
    EXPECT_EQ(UIFormInstanceHelper::InstantiateUIForm(text.get()), nullptr);
    EXPECT_EQ(UIFormInstanceHelper::InstantiateUIForm(nullptr), nullptr);
    UIFormInstanceObject entry("Config", text.get(), text.get(), nullptr);
    entry.OnUnspawn();  // not a scene object: nothing to park
    entry.OnSpawn();
    EXPECT_EQ(entry.Instance(), text.get());
}

} // namespace
