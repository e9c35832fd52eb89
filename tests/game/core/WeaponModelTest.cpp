// Weapons: the template's index of weapon models, copies built at the mount points of a role
// body, and the idle and attack sets.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/AnimatorModel.h"
#include "game/core/RoleAnimatorState.h"
#include "game/core/WeaponModel.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Proj_ylm;
using engine::GameObject;

// Checks how weapon models get from a template to a role body. The template's WeaponModel indexes
// its models with the path of their mount point; a body's WeaponModel copies those of one weapon
// id to the same paths and switches between an idle and an attack set. Preload must come before a
// body is built from these assets, and the copies are judged by which objects are active. The
// fixture's `weapons`, `hero` and `sounds` stand for the table rows, the hero's object and the
// sounds played.
class WeaponModelTest : public coretest::RoleAssetsTest {
protected:
    WeaponModel* MakeBody() {
        GameObject* body = nullptr;
        // The prefab arrives through a callback, possibly some frames later, so the helper steps
        // until `body` is set. A failed load leaves it null and the wait reports the failure.
        GameFramework::ResLoadHelper::LoadPrefab("Role/YLM_Role_01", [&](std::shared_ptr<GameFramework::ResourcesInfo> info) {
            body = info ? info->Instantiate(true) : nullptr;
        });
        EXPECT_TRUE(RunUntil([&] { return body != nullptr; }));
        return body ? body->AddComponent<WeaponModel>() : nullptr;
    }
    // Lists the names of active objects and skips references whose object is destroyed. Being a
    // set, it shows two copies of the same name as one.
    static std::set<std::string> Shown(const std::vector<engine::Ref<GameObject>>& list) {
        std::set<std::string> out;
        for (const auto& go : list)
            if (go && go->ActiveSelf()) out.insert(go->GetName());
        return out;
    }
    /// A template object whose weapon models carry the given names under "Mount".
    static WeaponModel* TemplateWith(const std::vector<std::string>& names) {
        GameObject* root = GameObject::Create("Template");
        GameObject* mount = GameObject::Create("Mount");
        mount->GetTransform()->SetParent(root->GetTransform());
        for (const auto& n : names) {
            GameObject* model = GameObject::Create(n);
            model->AddComponent<engine::MeshRenderer>();
            model->GetTransform()->SetParent(mount->GetTransform());
        }
        // Has the highest number but no renderer, so it must neither enter the index nor raise the
        // count to 20.
        GameObject::Create("YLM_wuqi_20_no_renderer")->GetTransform()->SetParent(mount->GetTransform());
        auto* model = root->AddComponent<WeaponModel>();
        // Runs after the children are attached, because the index is built from what hangs below
        // the root at this moment.
        model->GenerateWeaponInfo();
        return model;
    }
};

TEST_F(WeaponModelTest, TheTemplateIndexesModelsWithMountPaths) {
    Preload();
    WeaponModel* index = RoleTemplateCtrl::I()->m_TemplateWeapon();
    ASSERT_EQ(index->m_WeaponDict().size(), 8u);
    for (const auto& [model, path] : index->m_WeaponDict()) {
        if (model->GetName() == "YLM_wuqi_01_jian_idle") {
            // The path starts below the root and ends at the mount, without the model's own name,
            // so the same string finds the mount on a role body.
            EXPECT_EQ(path, "Bip001/Spine/Back");
        }
        if (model->GetName() == "YLM_wuqi_02_dun") {
            EXPECT_EQ(path, "Bip001/Spine/LeftArm/LeftHand/Mount_L");
        }
    }
}

TEST_F(WeaponModelTest, TheHighestNumberCountsAndUnnumberedNamesAreLoggedNotFatal) {
    std::vector<std::string> names;
    for (int i = 1; i <= 9; ++i) names.push_back("YLM_wuqi_0" + std::to_string(i) + "_a");
    names.push_back("YLM_wuqi_12_idle");
    names.push_back("YLM_wuqi_xx");
    WeaponModel* model = TemplateWith(names);
    // The count is the highest number in a name, not the number of models: names 01 to 09 and 12
    // give 12, although only 11 models are indexed (nine, plus 12, plus the unnumbered one).
    EXPECT_EQ(model->m_WeaponCount(), 12);
    EXPECT_EQ(model->m_WeaponDict().size(), 11u);
    EXPECT_EQ(capture->Count("YLM_wuqi_xx"), 1);
}

TEST_F(WeaponModelTest, IdleAndAttackSetsSwap) {
    Preload();
    WeaponModel* body = MakeBody();
    // The flag chooses the set shown at first: false for idle, true for attack. RoleState takes
    // the same meaning later.
    body->GenerateCurrentWeapon(1, false);
    EXPECT_EQ(body->m_curWeaponId(), 1);
    EXPECT_EQ(body->WeaponCfg()->mod, "YLM_wuqi_01");
    EXPECT_EQ(Shown(body->m_IdleWeapons()), std::set<std::string>{"YLM_wuqi_01_jian_idle"});
    EXPECT_TRUE(Shown(body->m_AttackWeapons()).empty());
    engine::Transform* back = body->GetTransform()->Find("Bip001/Spine/Back");
    ASSERT_EQ(back->GetChildCount(), 1);
    EXPECT_EQ(back->GetChild(0)->GetGameObject()->GetName(), "YLM_wuqi_01_jian_idle");
    // The copy keeps an offset of its own from the mount and is not snapped to the mount's origin.
    EXPECT_TRUE(engine::Vector3::Approximately(back->GetChild(0)->GetLocalPosition(), {0, 0, -0.05f}));
    body->RoleState(true);
    EXPECT_TRUE(Shown(body->m_IdleWeapons()).empty());
    EXPECT_EQ(Shown(body->m_AttackWeapons()), std::set<std::string>{"YLM_wuqi_01_jian"});
}

TEST_F(WeaponModelTest, AWeaponWithoutIdleModelsKeepsItsAttackModelsShown) {
    Preload();
    WeaponModel* body = MakeBody();
    body->GenerateCurrentWeapon(2, true);
    EXPECT_EQ(Shown(body->m_AttackWeapons()), (std::set<std::string>{"YLM_wuqi_02_dao", "YLM_wuqi_02_dun"}));
    // Going idle would normally hide the attack set. This weapon has nothing to show in its place,
    // so hiding it would leave the hands empty.
    body->RoleState(false);
    EXPECT_EQ(Shown(body->m_AttackWeapons()).size(), 2u);
}

TEST_F(WeaponModelTest, RebuildingTheSameIdIsANoOpAndAnotherIdReplacesTheCopies) {
    Preload();
    WeaponModel* body = MakeBody();
    body->GenerateCurrentWeapon(3, false);
    body->RoleState(true);
    // The flag asks for idle while the attack set is showing; an unchanged id returns before the
    // flag takes effect.
    body->GenerateCurrentWeapon(3, false);
    EXPECT_TRUE(Shown(body->m_IdleWeapons()).empty());  // the visible set did not change either
    engine::Ref<GameObject> old = body->m_AttackWeapons()[0];
    body->GenerateCurrentWeapon(4, false);
    // One step lets the deferred destruction finish; after it the Ref to the old copy reads false.
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(body->m_AttackWeapons().size(), 2u);
}

TEST_F(WeaponModelTest, AMissingMountPointSkipsOnlyThatModel) {
    Preload();
    WeaponModel* body = MakeBody();
    // Removed immediately, because the weapon is built in this same frame and an ordinary Destroy
    // would leave the mount findable.
    engine::Object::DestroyImmediate(body->GetTransform()->Find("Bip001/Spine/LeftArm/LeftHand/Mount_L")->GetGameObject());
    body->GenerateCurrentWeapon(2, true);
    EXPECT_EQ(capture->Count("YLM_Role_01 没有Bip001/Spine/LeftArm/LeftHand/Mount_L武器挂点"), 1);
    EXPECT_EQ(Shown(body->m_AttackWeapons()), std::set<std::string>{"YLM_wuqi_02_dao"});
}

TEST_F(WeaponModelTest, AnIdWithoutARowKeepsTheBuiltWeapon) {
    Preload();
    WeaponModel* body = MakeBody();
    body->GenerateCurrentWeapon(1, false);
    body->GenerateCurrentWeapon(99, false);
    // A failed lookup must come before the old copies are torn down, or the body would lose weapon
    // 1 and get nothing for it.
    EXPECT_EQ(body->m_curWeaponId(), 1);
    EXPECT_EQ(body->m_IdleWeapons().size(), 1u);
}

TEST_F(WeaponModelTest, RandomWeaponsStayWithinTheTemplateAndTheRows) {
    Preload();
    weapons.erase(4);  // 4 template weapons, 3 rows
    WeaponModel* body = MakeBody();
    // A fixed seed makes the draws repeatable. If the three ids are equally likely, 40 draws miss
    // one of them with a chance of about 3 x (2/3)^40, far below one in a million.
    engine::Random::InitState(11);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        body->GenerateRandomWeapon();
        drawn.insert(body->m_curWeaponId());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    weapons.clear();
    body->GenerateRandomWeapon();  // no rows: logged, nothing drawn
    EXPECT_EQ(capture->Count("没有可用的武器"), 1);
}

TEST_F(WeaponModelTest, MoveSoundsPlayOnTheHerosModelOnly) {
    auto* heroModel = GameObject::Create("Hero")->AddComponent<WeaponModel>();
    auto* enemy = GameObject::Create("Enemy")->AddComponent<WeaponModel>();
    // Decides which object counts as the hero, so it has to be set before any sound is requested.
    hero = engine::Ref<GameObject>(heroModel->GetGameObject());
    heroModel->PlayMoveSound(1);
    heroModel->PlayMoveSound(0);
    enemy->PlayMoveSound(1);
    // Argument 1 gives sound 112 and argument 0 gives 111; the enemy's call adds nothing.
    EXPECT_EQ(sounds, (std::vector<int>{112, 111}));
}

TEST_F(WeaponModelTest, TheShippedRunAndJumpClipsCallTheMoveSound) {
    Preload();
    WeaponModel* body = MakeBody();
    hero = engine::Ref<GameObject>(body->GetGameObject());
    // Added to the object that carries the WeaponModel, so that the events in the clips reach
    // PlayMoveSound.
    auto* model = body->GetGameObject()->AddComponent<AnimatorModel>();
    model->SetInteger(RoleAnimatorState::state, 2);
    Steps(60);  // one second of running
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), 111), 2);
    // Empties the running sounds, so the count after the change to state 1 covers the jump alone.
    sounds.clear();
    model->SetInteger(RoleAnimatorState::state, 1);
    Steps(10);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 112), 1);
}

} // namespace
