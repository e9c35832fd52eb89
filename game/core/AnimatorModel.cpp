/*
 * Picks clips for one role's prepare, attack, dance and jump slots and writes the integer
 * parameters that drive its animator. Clip changes go through SetAnimationClip into the override
 * controller that Awake creates, so Awake has to run first. Parameter changes go through
 * SetInteger, which filters them by match state and hands them to a coroutine that may delay the
 * write to the end of the frame. The name lists are comma or semicolon separated text that is
 * split once and then drawn from at random.
 */
#include "game/core/AnimatorModel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "framework/data/StringTools.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/Any.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/CombatSettings.h"
#include "game/core/MatchSeams.h"
#include "game/core/RoleAnimatorState.h"
#include "game/core/RoleTemplateCtrl.h"

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::StringTools;

namespace {
// Used directly as a list index, so callers must rule out an empty list first.
int Draw(size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

std::optional<std::vector<std::string>> Split(const std::string& text, char32_t separator) {
    return StringTools::SplitStr(text, separator);
}
} // namespace

void AnimatorModel::Awake() {
    _animator = GetComponent<engine::Animator>();
    // Created even when no animator is found, because SetAnimationClip uses the controller without
    // a null check.
    _overrideController = std::make_shared<engine::AnimatorOverrideController>(AnimatorCtrl::I()->TemplateRAC());
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetOverrideController(_overrideController);
        m_Hands[0] = animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
        m_Hands[1] = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
    }
}

void AnimatorModel::GererateShieldNames(const std::string& text) { m_ShieldNames = Split(text, U','); }
void AnimatorModel::GererateAttackNames(const std::string& text) { m_AttackNames = Split(text, U','); }

void AnimatorModel::SetAnimationClip(const std::string& slot, engine::AnimationClip* clip) {
    // A name whose clip lookup yields null leaves the slot's earlier clip in place.
    if (slot.empty() || !clip) return;
    _overrideController->Set(slot, clip);
    if (engine::Animator* animator = _animator.Get()) animator->SetOverrideController(_overrideController);
}

void AnimatorModel::RandomAnimationClip(int weaponId) {
    size_t shields = m_ShieldNames ? m_ShieldNames->size() : 0, attacks = m_AttackNames ? m_AttackNames->size() : 0;
    // Shield i belongs to attack i, so lists of unequal length have no valid pairing; the slots
    // and m_ClipsFixed stay untouched.
    if (shields != attacks) {
        CLog::Error(StringTools::Format("武器{0}防御和攻击动作没有一一对应", {GameFramework::Any(weaponId)}));
        return;
    }
    if (!m_ClipsFixed && shields > 0) {
        // One draw serves both lists. With shields "a,b" and attacks "x,y", a draw of 1 puts b in
        // the prepare slot and y in the attack slot; two separate draws could mix weapon moves.
        int i = Draw(shields);
        RoleTemplateCtrl* templates = RoleTemplateCtrl::I();
        SetAnimationClip(m_PrepareClipName, templates->GetAnimationClipByName((*m_ShieldNames)[static_cast<size_t>(i)]));
        SetAnimationClip(m_AttackClipName, templates->GetAnimationClipByName((*m_AttackNames)[static_cast<size_t>(i)]));
    }
    // With at most one pair there is nothing left to vary, so later calls skip the lookups until
    // Init clears the flag.
    if (shields < 2 || attacks <= 1) m_ClipsFixed = true;
}

void AnimatorModel::PlayAtkAnim() {
    if (!m_AttackNames || m_AttackNames->empty()) return;
    // Draws from the attack list alone, without regard to m_ClipsFixed or the matching shield
    // clip.
    const std::string& name = (*m_AttackNames)[static_cast<size_t>(Draw(m_AttackNames->size()))];
    SetAnimationClip(m_AttackClipName, RoleTemplateCtrl::I()->GetAnimationClipByName(name));
    if (engine::Animator* animator = _animator.Get()) animator->CrossFade("attack", 0.0f);
}

void AnimatorModel::RandomDanceAnim() {
    // Split on first use and kept; an empty result is tried again on the next call.
    if (!m_DanceNames || m_DanceNames->empty()) m_DanceNames = Split(MatchSeams::GetData().RoleDancesText(), U';');
    if (!m_DanceNames || m_DanceNames->empty()) return;
    const std::string& name = (*m_DanceNames)[static_cast<size_t>(Draw(m_DanceNames->size()))];
    SetAnimationClip(m_DanceClipName, RoleTemplateCtrl::I()->GetAnimationClipByName(name));
}

void AnimatorModel::PlayDanceAnim(bool force) {
    RandomDanceAnim();
    // The clip is replaced even if the state stays as it is. Forcing while already at 6 makes
    // WriteInteger go to 0, wait for the end of the frame and then write 6 again.
    if (GetInteger(RoleAnimatorState::state) == 0 || force) SetInteger(RoleAnimatorState::state, 6);
}

void AnimatorModel::RandomJumpClip() {
    std::vector<std::string> group = AnimatorCtrl::I()->RandomJumpGroup();
    // Slot numbers start at 1: group[0] fills "jump_01", group[1] fills "jump_02".
    for (size_t i = 0; i < group.size(); ++i)
        SetAnimationClip(StringTools::Format("jump_0{0}", {GameFramework::Any(static_cast<int>(i + 1))}),
                         RoleTemplateCtrl::I()->GetAnimationClipByName(group[i]));
}

void AnimatorModel::SetInteger(const std::string& name, int value) {
    const RazudGameState match = MatchSeams::GetController().GameState();
    if (match == RazudGameState::Win || match == RazudGameState::Lose) {
        if (name != RoleAnimatorState::state || (value != 0 && value != 6)) return;
        // Sets the state to 0 beforehand, so WriteInteger no longer sees 6 and writes without
        // waiting.
        ResetParameters();
    }
    WriteInteger(_animator, name, value).Forget();
}

// Static, with parameters taken by value: the coroutine can outlast both the caller's string and
// this component.
engine::Task<void> AnimatorModel::WriteInteger(engine::Ref<engine::Animator> animator, std::string name, int value) {
    if (engine::Animator* a = animator.Get(); a && a->GetInteger(RoleAnimatorState::state) == 6) {
        a->SetInteger(RoleAnimatorState::state, 0);
        co_await WaitEndOfFrame();
    }
    // Looked up again because the animator may have been destroyed during the wait.
    if (engine::Animator* a = animator.Get()) a->SetInteger(name, value);
}

int AnimatorModel::GetInteger(const std::string& name) const {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        CLog::Error("_animator 为空");
        // PlayDanceAnim reads this 0 as idle.
        return 0;
    }
    return animator->GetInteger(name);
}

void AnimatorModel::ResetParameters() {
    for (const char* name : {RoleAnimatorState::state, RoleAnimatorState::skillState, RoleAnimatorState::attackState,
                             RoleAnimatorState::fall}) {
        if (engine::Animator* animator = _animator.Get()) animator->SetInteger(name, 0);
    }
}

void AnimatorModel::HandAttackAnimUpdate(int hand) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const bool attacking = animator->GetCurrentStateName(3) == "attack";
    CombatSettings* settings = CombatSettings::Instance();
    if (attacking && settings) {
        float s = settings->handAnimCurve.Evaluate(animator->GetCurrentAnimatorStateInfo(3).normalizedTime);
        engine::Vector3 scale{s, s, s};
        // 2 scales both hands and 1 only the right one, index 1; other values scale nothing during
        // the attack.
        if (hand == 2) {
            for (auto& h : m_Hands)
                if (h) h->SetLocalScale(scale);
        } else if (hand == 1 && m_Hands[1]) {
            m_Hands[1]->SetLocalScale(scale);
        }
        return;
    }
    // Restores both hands whatever `hand` is, so the scale does not linger once the attack state
    // ends.
    for (auto& h : m_Hands)
        if (h) h->SetLocalScale(engine::Vector3::One());
}

} // namespace Proj_ylm
