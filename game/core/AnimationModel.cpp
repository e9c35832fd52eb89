/*
 * Builds clips from the template's list on waking and serves them by name, together with clips
 * added later.
 */
#include "game/core/AnimationModel.h"

#include "engine/assets/Asset.h"
#include "framework/kernel/CLog.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Proj_ylm {

using GameFramework::CLog;

void AnimationModel::Awake() {
    for (const auto& c : m_content) {
        auto clip = std::make_unique<engine::AnimationClip>(c.name, c.length);
        clip->loop = c.loop;
        engine::AnimationClip* made = engine::Asset::Adopt(std::move(clip));
        // Kept apart from _clips so that OnDestroy destroys only what was made here, not clips
        // passed to AddAnimationClip.
        m_made.emplace_back(made);
        _clips.emplace_back(made);
    }
}

void AnimationModel::OnDestroy() {
    for (auto& clip : m_made) engine::Object::Destroy(clip.Get());
    m_made.clear();
}

engine::AnimationClip* AnimationModel::GetAnimationClipByName(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip && clip->GetName() == name) return clip.Get();
    CLog::Error("没有" + std::string(name) + "动画片！！！");
    return nullptr;
}

void AnimationModel::AddAnimationClip(engine::AnimationClip* clip) {
    // Compares objects, not names: a second clip with a listed name is appended, but lookup still
    // answers the first.
    if (std::none_of(_clips.begin(), _clips.end(), [clip](const auto& c) { return c.Get() == clip; })) _clips.emplace_back(clip);
}

} // namespace Proj_ylm
