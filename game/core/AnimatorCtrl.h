#pragma once

#include "engine/assets/AnimatorController.h"
#include "engine/core/Object.h"
#include "game/support/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
class ResourcesInfo;
}

namespace Proj_ylm {

/// Loads the template animator controller every role's override controller runs on, and keeps
/// the groups of jump clips.
class AnimatorCtrl : public Singleton<AnimatorCtrl> {
public:
    static constexpr const char* ControllerPath = "Animator/ylm_role.controller";

    /// Base initialisation, the jump groups, then the controller load. Called by the match preload.
    void OnInit();
    /// Reads the settings text `jumpGroup` into `m_JumpGroups`.
    void ParseJumpGroups();
    void LoadTemplateController(const std::string& path);
    /// Stores the loaded controller (or nothing for another kind) and reports LoadAnimator.
    void OnTemplateControllerLoaded(std::shared_ptr<GameFramework::ResourcesInfo> info);
    /// One group, drawn uniformly; empty while there is none.
    std::vector<std::string> RandomJumpGroup() const;

    engine::AnimatorController* TemplateRAC() const { return _templateRAC.Get(); }
    void TemplateRAC(engine::AnimatorController* controller) { _templateRAC = controller; }
    const std::vector<std::vector<std::string>>& m_JumpGroups() const { return _jumpGroups; }

private:
    friend class Singleton<AnimatorCtrl>;
    AnimatorCtrl() = default;

    engine::Ref<engine::AnimatorController> _templateRAC;
    std::vector<std::vector<std::string>> _jumpGroups;
};

} // namespace Proj_ylm
