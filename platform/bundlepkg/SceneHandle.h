#pragma once

#include "platform/bundlepkg/LoadHandle.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
} // namespace engine

namespace platform::bundlepkg {

/// The load of one scene.
class SceneHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// The loaded scene once succeeded (null otherwise, and once the scene is gone).
    engine::Scene* SceneObject() const;
    /// The name the scene was opened under (its asset name); empty before success.
    std::string SceneName() const;
    /// Lets a load started suspended finish; no effect otherwise.
    void UnSuspend();

    /// Called once with this handle on completion, at once when already complete.
    void OnCompleted(std::function<void(SceneHandle&)> handler);
};

} // namespace platform::bundlepkg
