#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "game/support/TypeNames.h"

#include <string>
#include <string_view>

namespace Proj_ylm {

/// Component lookups by a path relative to a root (a scene object, component or transform).
/// Misses go to the engine's error log and answer null. Main thread.
class MethodExtension {
public:
    MethodExtension() = delete;

    /// The T on the descendant at `path` (child names joined by "/").
    template <class T, class Root>
    static T* GetComponentByPath(Root* root, std::string_view path) {
        engine::Transform* found = Find(TransformOf(root), path, "GetComponentByPath");
        if (!found) return nullptr;
        T* component = found->GetGameObject()->GetComponent<T>();
        if (!component)
            engine::Debug::LogError("GetComponentByPath: no component " + TypeFullName<T>() + " at path " + std::string(path));
        return component;
    }

    /// The T on the root's own object (empty path) or on the descendant at `path`, added when
    /// missing.
    template <class T, class Root>
    static T* GetOrAddComponent(Root* root, std::string_view path = {}) {
        engine::Transform* start = TransformOf(root);
        if (!start) return nullptr;
        engine::Transform* found = path.empty() ? start : Find(start, path, "GetOrAddComponent");
        return found ? found->GetGameObject()->GetOrAddComponent<T>() : nullptr;
    }

private:
    static engine::Transform* TransformOf(engine::GameObject* go) { return go ? go->GetTransform() : nullptr; }
    static engine::Transform* TransformOf(engine::Component* c) { return c ? c->GetTransform() : nullptr; }
    static engine::Transform* Find(engine::Transform* root, std::string_view path, const char* operation) {
        engine::Transform* found = root ? root->Find(path) : nullptr;
        if (!found) engine::Debug::LogError(std::string(operation) + ": no object found at path " + std::string(path));
        return found;
    }
};

} // namespace Proj_ylm
