#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), this));
    GameObject* raw = obj.get();
    m_objects.push_back(std::move(obj));
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : m_objects)
        if (!o->GetTransform()->GetParent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Scene::GetAllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(m_objects.size());
    for (const auto& o : m_objects) all.push_back(o.get());
    return all;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [obj](const auto& o) { return o.get() == obj; });
    if (it == m_objects.end()) return nullptr;
    auto owned = std::move(*it);
    m_objects.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) { m_objects.push_back(std::move(obj)); }

void Scene::DestroyAll() {
    m_loaded = false;
    std::vector<Ref<GameObject>> roots;
    for (GameObject* r : GetRootGameObjects()) roots.emplace_back(r);
    for (auto& r : roots)
        if (GameObject* go = r.Get()) Object::DestroyImmediate(go);
    m_objects.clear();
}

} // namespace engine
