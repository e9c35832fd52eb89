/*
 * Resolves clip slots by name against the controller's current clip list, with the replacements
 * held in a map beside it. Changes raise a version number, which tells a user keeping an earlier
 * answer to look the clip up again.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace engine {

void AnimatorOverrideController::SetRuntimeAnimatorController(AnimatorController* controller) {
    m_controller = controller;
    // Entries are keyed by clip name, so without this they would carry over to any slot of the new
    // controller with the same name.
    m_overrides.clear();
    ++m_version;
}

bool AnimatorOverrideController::HasSlot(std::string_view slot) const {
    const AnimatorController* c = m_controller.Get();
    if (!c) return false;
    return std::any_of(c->animationClips.begin(), c->animationClips.end(),
                       [&](const Ref<AnimationClip>& clip) { return clip && clip->GetName() == slot; });
}

AnimationClip* AnimatorOverrideController::Get(std::string_view slot) const {
    // An entry whose reference tests false is passed over, and the slot falls back to the
    // controller's own clip.
    if (auto it = m_overrides.find(slot); it != m_overrides.end() && it->second) return it->second.Get();
    const AnimatorController* c = m_controller.Get();
    if (!c) return nullptr;
    for (const auto& clip : c->animationClips)
        if (clip && clip->GetName() == slot) return clip.Get();
    return nullptr;
}

bool AnimatorOverrideController::Set(std::string_view slot, AnimationClip* clip) {
    if (!HasSlot(slot)) return false;
    ++m_version;
    if (clip) m_overrides[std::string(slot)] = clip;
    else if (auto it = m_overrides.find(slot); it != m_overrides.end()) m_overrides.erase(it);
    return true;
}

int AnimatorOverrideController::OverridesCount() const {
    return static_cast<int>(std::count_if(m_overrides.begin(), m_overrides.end(), [](const auto& e) { return bool(e.second); }));
}

std::vector<AnimationClip*> AnimatorOverrideController::GetAnimationClips() const {
    std::vector<AnimationClip*> out;
    // Get looks up by name, so two clips both called "walk" yield the first one's answer twice.
    if (const AnimatorController* c = m_controller.Get())
        for (const auto& clip : c->animationClips)
            if (clip) out.push_back(Get(clip->GetName()));
    return out;
}

} // namespace engine
