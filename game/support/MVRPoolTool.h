#pragma once
// Entity pools (scene objects made from templates, keyed by entity id), link nodes (empty anchor
// objects) and reference pools of plain data objects keyed by type.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/support/EntityModelConfig.h"
#include "game/support/IMVRReference.h"

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace GameFramework {
class ResourcesInfo;
}

namespace Proj_ylm {

/// The game's pools. Templates load through the classic back end's loading facade and are never
/// released by the pool. Main thread; load completions arrive there.
class MVRPoolTool {
public:
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;

    /// Pool id of the link nodes, and their name.
    static constexpr int LinkNodeId = 2147483647;
    static constexpr std::string_view LinkNodePos = "LinkNodePos";
    /// Extension of object templates in bundle names.
    static constexpr std::string_view TemplateExtension = ".prefab";

    MVRPoolTool() = default;
    MVRPoolTool(const MVRPoolTool&) = delete;
    MVRPoolTool& operator=(const MVRPoolTool&) = delete;

    // ---- Registration and loading ----------------------------------------------------------------
    /// Replaces the config tables (templates, roots and idle queues stay), rewrites each Path to
    /// Path + "/" + AssetName + ".prefab" and requests the templates of rows with AgentModel < 1.
    void InitModelConfig(const std::vector<EntityModelConfig>* configs);
    /// True when every requested template load has completed.
    bool ChackLoadOver() const { return m_completed >= m_requested; }
    bool IsEntityLoaded(int id) const { return m_templates.count(id) != 0; }
    /// The row of `id`; null (logged) when unregistered.
    const EntityModelConfig* GetModelConfig(int id) const;
    int GetPoolNum(int id) const;
    /// The full template path; empty when unregistered.
    std::string GetEntityPath(int id) const;
    /// -1 when no row has that name.
    int GetEntityIdByName(std::string_view name) const;

    // ---- Entity objects --------------------------------------------------------------------------
    /// An active object of the entity under `parent` (or the entity's root); null when its
    /// template is not held. With `reset` it gets local zero pose and scale one.
    GameObject* SpwanSceneObject(int id, Transform* parent, bool reset);
    /// Deactivates the object and parks it in its entity's idle queue, or destroys it when it
    /// has no pool or the queue is full.
    void DeSpawnSceneObject(GameObject* go);
    void DeSpawnSceneObject(Transform* t) {
        if (t) DeSpawnSceneObject(t->GetGameObject());
    }
    /// Each object returned, then the list emptied.
    void DeSpawnSceneObject(std::vector<GameObject*>& list);
    void DeSpawnSceneObject(std::vector<Transform*>& list);
    /// Each object returned and its slot set null.
    void DeSpawnSceneObject(std::span<GameObject*> array);
    void DeSpawnSceneObject(std::span<Transform*> array);
    /// `all`: forgets every root and idle queue and destroys the all-entity root with what is
    /// under it. Otherwise trims each idle queue to its PoolNum, oldest first.
    void ClearSceneObject(bool all);

    // ---- Link nodes ------------------------------------------------------------------------------
    /// An active empty anchor under `parent` (or the link root), named name + "_LinkNodePos".
    GameObject* SpwanLinkObjPos(std::string_view name, Transform* parent);
    /// Moves the node's children to the link root and parks the node.
    void DeSpawnLinkObjPos(GameObject* node);

    // ---- Reference pools (chosen by T) -------------------------------------------------------------
    template <class T>
        requires std::is_base_of_v<IMVRReference, T>
    std::shared_ptr<T> SpwanReference() {
        auto& queue = m_references[std::type_index(typeid(T))];
        if (queue.empty()) return std::make_shared<T>();
        std::shared_ptr<IMVRReference> item = std::move(queue.front());
        queue.pop_front();
        return std::static_pointer_cast<T>(item);
    }
    template <class T>
        requires std::is_base_of_v<IMVRReference, T>
    void DeSpawnReference(const std::shared_ptr<T>& item) {
        if (!item) return;
        auto& queue = m_references[std::type_index(typeid(T))];
        for (const auto& held : queue)
            if (held.get() == item.get()) return;
        item->Clear();
        queue.push_back(item);
    }
    /// Each present item cleared and returned, then the list emptied.
    template <class T>
    void DeSpawnReference(std::vector<std::shared_ptr<T>>& list) {
        for (auto& item : list) ClearAndReturn(item);
        list.clear();
    }
    /// Each present item cleared and returned, then its slot emptied.
    template <class T>
    void DeSpawnReference(std::span<std::shared_ptr<T>> array) {
        for (auto& item : array) {
            ClearAndReturn(item);
            item.reset();
        }
    }
    /// Every value returned, then the map emptied.
    template <class K, class T>
    void DeSpawnReference(std::map<K, std::shared_ptr<T>>& map) {
        for (auto& [key, item] : map) DeSpawnReference(item);
        map.clear();
    }
    /// Idle objects of T's reference pool.
    template <class T>
    std::size_t IdleReferenceCount() const {
        auto it = m_references.find(std::type_index(typeid(T)));
        return it == m_references.end() ? 0 : it->second.size();
    }

    /// Idle objects of an entity.
    std::size_t IdleCount(int id) const;
    /// The all-entity root, null before it is made.
    GameObject* AllEntityRoot() const { return m_allRoot.Get(); }

private:
    void PreloadEntity(int id);
    void OnEntityLoaded(const std::shared_ptr<GameFramework::ResourcesInfo>& resource);
    GameObject* GetEntityRoot(int id, bool loadedOnly);
    template <class T>
    void ClearAndReturn(const std::shared_ptr<T>& item) {
        if (!item) return;
        item->Clear();
        DeSpawnReference(item);
    }

    std::map<int, EntityModelConfig> m_configs;
    std::map<std::string, int, std::less<>> m_idsByName;
    std::map<int, std::shared_ptr<GameFramework::ResourcesInfo>> m_templates;
    int m_requested = 0;
    int m_completed = 0;
    engine::Ref<GameObject> m_allRoot;
    std::map<int, engine::Ref<GameObject>> m_roots;
    std::map<int, std::deque<engine::Ref<GameObject>>> m_idle;
    std::map<std::type_index, std::deque<std::shared_ptr<IMVRReference>>> m_references;
    /// Lets load completions that arrive after the pool is gone do nothing.
    std::shared_ptr<MVRPoolTool*> m_self = std::make_shared<MVRPoolTool*>(this);
};

} // namespace Proj_ylm
