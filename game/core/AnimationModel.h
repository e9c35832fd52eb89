#pragma once

#include "engine/assets/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "game/core/AnimationModelClip.h"

#include <string_view>
#include <vector>

namespace Proj_ylm {

void RegisterCoreTypes();

/// The role template's library of every animation clip, looked up by clip name. The content
/// lists the clips; they are made when the component wakes and go with it.
class AnimationModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.AnimationModel")

public:
    /// The first clip of that name; otherwise logs "没有" + name + "动画片！！！" and answers null.
    engine::AnimationClip* GetAnimationClipByName(std::string_view name) const;
    /// Appends the clip unless listed already.
    void AddAnimationClip(engine::AnimationClip* clip);
    const std::vector<engine::Ref<engine::AnimationClip>>& Clips() const { return _clips; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void RegisterCoreTypes();
    std::vector<engine::Ref<engine::AnimationClip>> _clips;
    std::vector<AnimationModelClip> m_content;                 ///< the clips the template lists
    std::vector<engine::Ref<engine::AnimationClip>> m_made;    ///< clips made from the content
};

} // namespace Proj_ylm
