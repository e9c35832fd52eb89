// Whole matches of the booted arena, played by the bot through the screens, watched on the live
// scene: every role wears its presentation (animator on the role controller, weapon models at
// their mount points, over-head HUD and name label), and the match changes it (animator states
// entered, the weapon's attack set shown on a strike, the kill icon and the kill vibration on the
// hero's kill, the ring under the hero, effects attached to their owners).
#include "apps/arena/ArenaBot.h"
#include "engine/animation/Animator.h"
#include "framework/effects_audio/BaseEffect.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/GameFrameEntry.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/AnimatorModel.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraStatus.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/StateId.h"
#include "game/core/CHero.h"
#include "game/core/GameFx.h"
#include "game/core/GameUI.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RazudHUDModel.h"
#include "game/core/RoleCtrl.h"
#include "game/core/WeaponModel.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/results/GameOverUI.h"
#include "tests/apps/ArenaTestSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Arena {
namespace {

using namespace Proj_ylm;

/// What the watch saw over the matches.
struct Seen {
    std::set<std::string> states;          ///< animator states any role was in
    std::set<std::string> missing;         ///< "role: part" for every part a role lacked
    bool attackSetOnStrike = false;        ///< a strike showed the weapon's attack set
    bool killIconOnKill = false;           ///< the hero's kill showed the kill icon
    bool ringUnderHero = false;            ///< the lock ring sat under the hero
    bool enemyLabelled = false;            ///< an enemy's label shows its name
    bool jpyStatusFollowsTheStick = false; ///< the joystick's press and release set the camera's Jpy status
    bool rigOnHero = false;                ///< a joystick move brought the orbit rig to the hero
    std::set<std::string> attachedOwners;  ///< names of the objects attached effects hung under
};

class ArenaMatchPresentationTest : public ArenaTest {
protected:
    void Watch(Seen& seen) {
        RoleCtrl* roles = RoleCtrl::I();
        CHero* hero = roles->Player();
        for (auto& ref : roles->m_roles) {
            CRole* role = ref.Get();
            if (!role) continue;
            const std::string who = role == hero ? "hero" : "enemy";
            AnimatorModel* model = role->GetAnimatorModel();
            engine::Animator* animator = model ? model->m_Animator() : nullptr;
            if (!animator || !animator->GetRuntimeAnimatorController()) seen.missing.insert(who + ": animator");
            WeaponModel* weapon = role->GetWeaponModel();
            if (!weapon || weapon->m_curWeaponId() == 0 || weapon->m_AttackWeapons().empty()) seen.missing.insert(who + ": weapon models");
            if (!role->Hud()) seen.missing.insert(who + ": HUD");
            if (!role->NameText()) seen.missing.insert(who + ": name label");
            if (role != hero && role->NameText() && !role->RoleName().empty() && role->NameText()->GetText() == role->RoleName())
                seen.enemyLabelled = true;
            if (animator)
                for (int layer = 0; layer < animator->GetLayerCount(); ++layer) {
                    const std::string state = animator->GetCurrentAnimatorStateInfo(layer).name;
                    if (!state.empty()) seen.states.insert(state);
                }
            if (weapon && role->AnimInt("attackState") == 2) {
                bool shown = !weapon->m_AttackWeapons().empty();
                for (const auto& copy : weapon->m_AttackWeapons()) shown = shown && copy && copy->ActiveSelf();
                seen.attackSetOnStrike = seen.attackSetOnStrike || shown;
            }
        }
        if (hero && !seen.jpyStatusFollowsTheStick)
            if (CameraCtrl* cameras = CameraCtrl::I()) {
                roles->JpyPointerDown();
                const bool down = cameras->IsStatus(Status::Jpy);
                roles->JpyPointerUp();
                seen.jpyStatusFollowsTheStick = down && !cameras->IsStatus(Status::Jpy);
            }
        if (hero && !seen.rigOnHero)
            if (OrbitCameraCtrl* orbit = CameraCtrl::I() ? CameraCtrl::I()->GetOrbitCameraCtrl() : nullptr) {
                GameFramework::MsgDispatcher::SendMessage("PlayerState", GameFramework::ObjectArray{StateId::Move, engine::Vector2{0, 1}});
                seen.rigOnHero = engine::Vector3::Distance(orbit->GetTransform()->GetPosition(), hero->GetTransform()->GetPosition()) < 1e-4f;
            }
        if (hero) {
            if (FootDownCircle* ring = roles->LockRing(); ring && ring->Circle())
                seen.ringUnderHero = seen.ringUnderHero || ring->Circle()->GetTransform()->GetParent() == hero->GetTransform();
            if (m_kills != hero->m_beatRoles.size()) {
                m_kills = hero->m_beatRoles.size();
                if (m_kills > 0 && hero->Hud() && hero->Hud()->KillIconShown()) seen.killIconOnKill = true;
            }
        }
        if (auto* effects = GameFramework::GameFrameEntry::HaveModule<GameFramework::EffectModule>())
            for (int uid : GameFx::attached)
                if (auto effect = effects->Get(uid); effect && effect->GetSceneObject())
                    if (engine::Transform* parent = effect->GetSceneObject()->GetTransform()->GetParent())
                        seen.attachedOwners.insert(parent->GetGameObject()->GetName());
    }

    /// From the hall (or the guide screen) through one match and back; false when a step stalls.
    bool PlayOneMatch(ArenaBot& bot, Seen& seen) {
        m_kills = 0;
        auto* game = RazudGameCtrl::I();
        if (!StepUntil([&] { return game->m_GameState == RazudGameState::Enter && (GameUI::IsOpen<HallUI>() || GameUI::IsOpen<GuideSoloUI>()); },
                       2000))
            return false;
        if (auto* guide = GameUI::Get<GuideSoloUI>()) guide->ClickStart();
        else GameUI::Get<HallUI>()->ClickStart();
        for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
            if (game->m_GameState == RazudGameState::Win || game->m_GameState == RazudGameState::Lose) break;
            if (game->m_GameState == RazudGameState::Start) Watch(seen);
            bot.Tick();
            ArenaMatchRunner::StepFrame(*player);
        }
        Watch(seen);
        if (game->m_GameState != RazudGameState::Win && game->m_GameState != RazudGameState::Lose) return false;
        return StepUntil(
            [&] {
                if (auto* over = GameUI::Get<GameOverUI>()) over->ClickClose();
                return game->m_GameState == RazudGameState::Enter && !GameUI::IsOpen<GameOverUI>();
            },
            2000);
    }

    std::size_t m_kills = 0;
};

TEST_F(ArenaMatchPresentationTest, EveryRoleWearsItsPresentationAndTheMatchChangesIt) {
    // A fixed seed: the matches, and the offers shown after them, are the same on every run.
    ArenaMatchRunner::Seed(3);
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    // Nobody answers the revive offer: it gives up by itself after its count-down.
    ArenaBot bot(5);
    Seen seen;
    // The first match is the guide; the hero's first kill may take a few more.
    for (int match = 0; match < 8 && !(match >= 2 && seen.killIconOnKill); ++match) ASSERT_TRUE(PlayOneMatch(bot, seen)) << match;

    EXPECT_TRUE(seen.missing.empty()) << *seen.missing.begin();
    for (const char* state : {"idle", "run", "prepare", "attack"}) EXPECT_TRUE(seen.states.count(state)) << state;
    EXPECT_TRUE(seen.states.count("jump_01") || seen.states.count("fall") || seen.states.count("dead"));
    EXPECT_TRUE(seen.attackSetOnStrike);
    EXPECT_TRUE(seen.killIconOnKill);
    // A kill shakes the phone: 300 ms at level 30.
    const auto shakes = platform::android::AndroidApp::Instance().CallsOf("vibrateStatic");
    EXPECT_TRUE(std::any_of(shakes.begin(), shakes.end(), [](const platform::android::JavaCall& call) {
        return call.args.size() == 2 && std::get<std::int64_t>(call.args[0]) == 300 && std::get<std::int32_t>(call.args[1]) == 30;
    }));
    EXPECT_TRUE(seen.ringUnderHero);
    EXPECT_TRUE(seen.enemyLabelled);
    EXPECT_TRUE(seen.jpyStatusFollowsTheStick);
    EXPECT_TRUE(seen.rigOnHero);
    // The joystick's helper object outlives scene loads.
    engine::GameObject* helper = engine::GameObject::Find("MoveHelper");
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    bool skinEffect = false;
    for (const std::string& owner : seen.attachedOwners) skinEffect = skinEffect || owner.starts_with("ball_");
    EXPECT_TRUE(skinEffect) << "the ball skin's effect hangs under the skin";
}

} // namespace
} // namespace Arena
