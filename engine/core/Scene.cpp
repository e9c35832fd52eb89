/*
 * Owns a scene's objects in a vector of slots, with each object storing its own index. Release
 * empties a slot without shifting the rest, so readers must skip nulls until CompactIfWorth closes
 * the gaps and renumbers the objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), this));
    GameObject* raw = obj.get();
    Adopt(std::move(obj));
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : m_objects)
        if (o && !o->GetTransform()->GetParent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Scene::GetAllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(m_objects.size() - m_released);
    for (const auto& o : m_objects)
        if (o) all.push_back(o.get());
    return all;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    const std::size_t slot = obj->m_sceneSlot;
    // An object held by another scene may carry an index that is valid here, so the pointer must
    // match too.
    if (slot >= m_objects.size() || m_objects[slot].get() != obj) return nullptr;
    auto owned = std::move(m_objects[slot]);
    ++m_released;
    CompactIfWorth();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    obj->m_sceneSlot = m_objects.size();
    m_objects.push_back(std::move(obj));
}

void Scene::CompactIfWorth() {
    // With 16 of 32 slots empty nothing happens (32 <= 32); with 17 of 32 the vector is compacted.
    if (m_released < 16 || m_released * 2 <= m_objects.size()) return;
    std::erase(m_objects, nullptr);
    for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->m_sceneSlot = i;
    m_released = 0;
}

void Scene::DestroyAll() {
    m_loaded = false;
    // Weak handles, because destroying one root may also free another that is still waiting in
    // this list.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* r : GetRootGameObjects()) roots.emplace_back(r);
    for (auto& r : roots)
        if (GameObject* go = r.Get()) Object::DestroyImmediate(go);
    m_objects.clear();
    m_released = 0;
}

} // namespace engine
