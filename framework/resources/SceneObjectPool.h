#pragma once

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Process-wide pool of scene objects by name, made from templates of the built-in resources
/// folder; needs no module and no bundle. Objects are matched by their name only. It never
/// destroys or releases anything. Main thread.
class SceneObjectPool {
public:
    /// The single pool, made on first call.
    static SceneObjectPool* GetInstance();

    /// An object named `name` at world `position`: the oldest recycled one of that name, made
    /// active again, else a new instance of the template at `prefix` + `name` (looked up once
    /// per name). Null when there is no such template.
    engine::GameObject* GetObj(const std::string& name, const engine::Vector3& position, std::string_view prefix);
    /// Deactivates `obj` and keeps it for reuse under its current name; it keeps its parent
    /// and position. Nothing for null.
    void RecycleObj(engine::GameObject* obj);

private:
    SceneObjectPool() = default;

    /// Inactive objects waiting for reuse, oldest first, per name.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> pooledObjects;
    /// Templates already looked up, per name.
    std::map<std::string, engine::Ref<engine::GameObjectTemplate>, std::less<>> templates;
};

} // namespace GameFramework
