#pragma once

#include "engine/assets/AnimatorController.h"
#include "engine/core/Object.h"
#include "game/support/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::bundlepkg {
class AssetHandle;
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
    /// Loads the controller at `path` through the facade of the back end in use.
    void LoadTemplateController(const std::string& path);
    /// Stores the loaded controller (or nothing for another kind or a failed load) and reports LoadAnimator.
    void OnTemplateControllerLoaded(engine::Object* loaded);
    /// One group, drawn uniformly; empty while there is none.
    std::vector<std::string> RandomJumpGroup() const;

    engine::AnimatorController* TemplateRAC() const { return _templateRAC.Get(); }
    void TemplateRAC(engine::AnimatorController* controller) { _templateRAC = controller; }
    const std::vector<std::vector<std::string>>& m_JumpGroups() const { return _jumpGroups; }

private:
    friend class Singleton<AnimatorCtrl>;
    AnimatorCtrl() = default;

    engine::Ref<engine::AnimatorController> _templateRAC;
    std::shared_ptr<platform::bundlepkg::AssetHandle> _templateHandle;
    std::vector<std::vector<std::string>> _jumpGroups;
};

} // namespace Proj_ylm
