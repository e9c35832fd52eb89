#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

/// Per role: swaps template clips into the override slots of its own override controller and
/// writes the role's integer animator parameters.
class AnimatorModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.AnimatorModel")

public:
    /// Clears the fixed shield/attack flag (every role (re)initialisation).
    void Init() { m_ClipsFixed = false; }
    void GererateShieldNames(const std::string& text);
    void GererateAttackNames(const std::string& text);
    /// Puts `clip` into `slot` and assigns the override controller again; nothing for an
    /// empty slot or a missing clip.
    void SetAnimationClip(const std::string& slot, engine::AnimationClip* clip);
    /// A random shield and attack pair of the weapon (fixed once a weapon has a single pair).
    void RandomAnimationClip(int weaponId);
    /// A random attack clip, played at once (skin previews).
    void PlayAtkAnim();
    void RandomDanceAnim();
    /// A new dance clip; dances when idle or when forced.
    void PlayDanceAnim(bool force);
    /// Fills the jump slots from a random jump group.
    void RandomJumpClip();
    /// Writes a parameter; while dancing the role first goes idle for the rest of the frame,
    /// and after a decided match only idle and dance are accepted. Runs on without being awaited.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void ResetParameters();
    /// Scales the weapon hands along the combat curve during the attack state of layer 3.
    void HandAttackAnimUpdate(int hand);
    /// Completes at the end of the current frame.
    static engine::detail::WaitAwaiter WaitEndOfFrame() { return engine::WaitForEndOfFrame(); }

    // Fields
    engine::Animator* m_Animator() const { return _animator.Get(); }
    const std::shared_ptr<engine::AnimatorOverrideController>& m_OverrideController() const { return _overrideController; }
    std::string m_PrepareClipName = "prepare";
    std::optional<std::vector<std::string>> m_ShieldNames;
    std::string m_AttackClipName = "attack";
    std::optional<std::vector<std::string>> m_AttackNames;
    bool m_ClipsFixed = false;
    std::string m_DanceClipName = "dance_01";
    std::optional<std::vector<std::string>> m_DanceNames;
    std::array<engine::Ref<engine::Transform>, 2> m_Hands;

protected:
    void Awake() override;

private:
    static engine::Task<void> WriteInteger(engine::Ref<engine::Animator> animator, std::string name, int value);

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AnimatorOverrideController> _overrideController;
};

} // namespace Proj_ylm
