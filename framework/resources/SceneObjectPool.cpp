/*
 * Hands out scene objects by name, preferring recycled ones over new instances of a template.
 * RecycleObj files an object under its current name and GetObj searches under the requested one,
 * so an object renamed while in use joins another list.
 */
#include "framework/resources/SceneObjectPool.h"

#include "engine/assets/Resources.h"
#include "engine/math/Quaternion.h"
#include "framework/kernel/CLog.h"

namespace GameFramework {

SceneObjectPool* SceneObjectPool::GetInstance() {
    static SceneObjectPool instance;
    return &instance;
}

engine::GameObject* SceneObjectPool::GetObj(const std::string& name, const engine::Vector3& position,
                                            std::string_view prefix) {
    if (auto it = pooledObjects.find(name); it != pooledObjects.end()) {
        auto& list = it->second;
        while (!list.empty()) {
            engine::GameObject* obj = list.front().Get();
            // The entry is removed before the null check, so dead references are cleared along the
            // way: from [dead, A, B] the call returns A and leaves [B].
            list.erase(list.begin());
            // An object destroyed while it waited (its scene went) is dropped.
            if (!obj) continue;
            obj->SetActive(true);
            obj->GetTransform()->SetPosition(position);
            return obj;
        }
    }
    engine::GameObjectTemplate* original = nullptr;
    if (auto it = templates.find(name); it != templates.end()) original = it->second.Get();
    // Reached on the first request for a name, and again if the cached template reference has
    // become null.
    if (!original) {
        const std::string path = std::string(prefix) + name;
        original = engine::Resources::Load<engine::GameObjectTemplate>(path);
        if (!original) {
            CLog::Warning("SceneObjectPool: no template at '" + path + "'");
            return nullptr;
        }
        // A failed lookup is not stored, so the next request for that name tries again.
        templates[name] = original;
    }
    engine::GameObject* obj = original->Instantiate();
    if (!obj) return nullptr;
    obj->GetTransform()->SetPosition(position);
    obj->GetTransform()->SetRotation(engine::Quaternion::Identity());
    // RecycleObj uses the object's name as its key, so the instance must carry the requested name
    // to be found again.
    obj->SetName(name);
    return obj;
}

void SceneObjectPool::RecycleObj(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    pooledObjects[obj->GetName()].emplace_back(obj);
}

} // namespace GameFramework
