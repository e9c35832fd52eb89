#pragma once

#include "engine/assets/AnimationClip.h"
#include "engine/assets/AnimatorController.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Per-user clip replacements over one shared controller: each clip of the controller is a
/// slot, named like the clip, that may hold another clip. Several animators may share one.
class AnimatorOverrideController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(AnimatorController* controller) : m_controller(controller) {}

    /// The controller whose states and clips this one overrides.
    AnimatorController* GetRuntimeAnimatorController() const { return m_controller.Get(); }
    /// Changes the controller; every override is dropped.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    // Slots
    /// True when the controller has a clip named `slot`.
    bool HasSlot(std::string_view slot) const;
    /// The clip playing in `slot`: its override, else the controller's own clip; null for an
    /// unknown slot or a destroyed clip.
    AnimationClip* Get(std::string_view slot) const;
    /// Puts `clip` into `slot` (null puts the controller's own clip back). Answers false, and
    /// changes nothing, for a slot the controller lacks.
    bool Set(std::string_view slot, AnimationClip* clip);
    /// Number of slots holding an override.
    int OverridesCount() const;
    /// The controller's clips in order, each replaced by its override.
    std::vector<AnimationClip*> GetAnimationClips() const;
    /// Rises whenever the controller or a slot changes, so users may keep what Get answered.
    std::uint64_t GetVersion() const { return m_version; }

private:
    Ref<AnimatorController> m_controller;
    std::uint64_t m_version = 1;
    std::map<std::string, Ref<AnimationClip>, std::less<>> m_overrides;
};

} // namespace engine
