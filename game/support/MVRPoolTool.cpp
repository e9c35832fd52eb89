/*
 * Hands out scene objects and takes them back for reuse, keyed by entity id. Config rows lead to
 * asynchronous template loads, and an entity can be spawned once its template has arrived.
 * Spawning takes an idle object or instantiates the template; returning finds the id again through
 * the object's name and parks the object under a per-entity root. Those roots hang below one
 * object that survives scene changes. Link nodes use the same queues and roots under a reserved
 * id, but are created empty and need no template.
 */
#include "game/support/MVRPoolTool.h"

#include "engine/core/SceneManager.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/support/MVRObjectTool.h"
#include "game/support/MVRStringTool.h"

#include <algorithm>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

// Linear search by object identity; the return paths use it to keep an object from being queued
// twice.
template <class Queue>
bool Holds(const Queue& queue, const engine::GameObject* go) {
    return std::any_of(queue.begin(), queue.end(), [go](const auto& ref) { return ref.Get() == go; });
}

/// The oldest idle object still alive, or null; dead entries are dropped on the way.
engine::GameObject* TakeOldest(std::deque<engine::Ref<engine::GameObject>>& queue) {
    if (queue.empty()) return nullptr;
    engine::GameObject* go = queue.front().Get();
    queue.pop_front();
    return go;
}

} // namespace

// ---- Registration and loading ---------------------------------------------------------------------

void MVRPoolTool::InitModelConfig(const std::vector<EntityModelConfig>* configs) {
    m_configs.clear();
    m_idsByName.clear();
    // A null list still empties both tables, so afterwards no id or name resolves.
    if (!configs) return;
    for (const EntityModelConfig& row : *configs) {
        EntityModelConfig config = row;
        // The path is built in the copy, which leaves the caller's rows untouched, so passing the
        // same list again does not append twice. Path "A/B" with AssetName "Tree" becomes
        // A/B/Tree.prefab.
        config.Path = row.Path + "/" + row.AssetName + std::string(TemplateExtension);
        // When rows share a name, the last one owns the name lookup, and returned objects of that
        // name go to its id.
        m_idsByName[config.AssetName] = config.id;
        // The row has to be stored before the preload, which reads the path back from this table.
        m_configs.insert_or_assign(config.id, config);
        if (config.AgentModel < 1) PreloadEntity(config.id);
    }
    for (const auto& [id, config] : m_configs)
        if (config.AgentModel < 1) PreloadEntity(id);
}

void MVRPoolTool::PreloadEntity(int id) {
    if (IsEntityLoaded(id)) return;
    const EntityModelConfig* config = GetModelConfig(id);
    if (!config) return;
    // Counted before the request goes out, so a completion that ran inside the call would already
    // find it included.
    ++m_requested;
    // The callback holds a weak pointer rather than this; m_self dies with the pool, and lock then
    // fails.
    std::weak_ptr<MVRPoolTool*> self = m_self;
    GameFramework::ResLoadHelper::LoadAsset(
        config->Path,
        [self](std::shared_ptr<GameFramework::ResourcesInfo> resource) {
            if (auto alive = self.lock()) (*alive)->OnEntityLoaded(resource);
        },
        {std::to_string(id)});
}

void MVRPoolTool::OnEntityLoaded(const std::shared_ptr<GameFramework::ResourcesInfo>& resource) {
    // Counted ahead of the early returns, so failed loads also finish the wait. ChackLoadOver can
    // be true while a template is absent; IsEntityLoaded answers for a single id.
    ++m_completed;
    if (!resource) return;
    std::optional<std::string> arg;
    try {
        arg = resource->GetArg<std::string>(0);
    } catch (const std::bad_any_cast&) {
        return;  // not a request of this pool
    }
    if (!arg) return;
    // The id comes back as the text PreloadEntity attached to the request.
    const int id = MVRStringTool::StringToInt(*arg, -1);
    // Negative ids are refused, which keeps -1 free to mean an unknown name, and a template
    // already held is not replaced.
    if (id >= 0 && !IsEntityLoaded(id)) m_templates[id] = resource;
}

const EntityModelConfig* MVRPoolTool::GetModelConfig(int id) const {
    auto it = m_configs.find(id);
    if (it == m_configs.end()) {
        CLog::Error(*MVRStringTool::Format("EntityModelConfig 不存在 Id={0} 的数据", id));
        return nullptr;
    }
    // The pointer refers into m_configs and must not be kept across InitModelConfig, which clears
    // that map.
    return &it->second;
}

int MVRPoolTool::GetPoolNum(int id) const {
    const EntityModelConfig* config = GetModelConfig(id);
    return config ? config->PoolNum : 0;
}

std::string MVRPoolTool::GetEntityPath(int id) const {
    const EntityModelConfig* config = GetModelConfig(id);
    return config ? config->Path : std::string();
}

int MVRPoolTool::GetEntityIdByName(std::string_view name) const {
    auto it = m_idsByName.find(name);
    return it == m_idsByName.end() ? -1 : it->second;
}

std::size_t MVRPoolTool::IdleCount(int id) const {
    // Uses find so that asking does not create an empty queue. Entries are counted without
    // checking whether their objects still exist.
    auto it = m_idle.find(id);
    return it == m_idle.end() ? 0 : it->second.size();
}

// ---- Roots ----------------------------------------------------------------------------------------

MVRPoolTool::GameObject* MVRPoolTool::GetEntityRoot(int id, bool loadedOnly) {
    // Made on first need, even when the id turns out not to be loaded and the call answers null.
    if (!m_allRoot) {
        GameObject* all = GameObject::Create("AllEntityRoot");
        engine::SceneManager::DontDestroyOnLoad(all);
        m_allRoot = all;
    }
    if (loadedOnly && !IsEntityLoaded(id)) return nullptr;
    if (GameObject* root = m_roots[id].Get()) return root;
    const EntityModelConfig* config = GetModelConfig(id);
    // Without a row or a name the id is used, so id 7 gives 7_Root.
    const std::string name = (config && !config->AssetName.empty() ? config->AssetName : std::to_string(id)) + "_Root";
    GameObject* root = GameObject::Create(name);
    MVRObjectTool::SetParentToNorm(root->GetTransform(), m_allRoot->GetTransform(), true);
    m_roots[id] = root;
    return root;
}

// ---- Entity objects -------------------------------------------------------------------------------

MVRPoolTool::GameObject* MVRPoolTool::SpwanSceneObject(int id, Transform* parent, bool reset) {
    GameObject* root = GetEntityRoot(id, true);
    if (!root) return nullptr;
    GameObject* go = TakeOldest(m_idle[id]);
    if (!go) {
        // The lookup relies on the root check above: a root comes back only for a loaded id, and
        // OnEntityLoaded stores no null resource.
        go = m_templates[id]->Instantiate(true);
        if (!go) {
            CLog::Warning(std::to_string(id) + " ResourcesInfo 不存在！");
            return nullptr;
        }
        auto it = m_configs.find(id);
        // The name is the key for returning the object, because DeSpawnSceneObject maps it back to
        // the id. An object renamed to something unregistered while in use is destroyed on return
        // instead of pooled.
        if (it != m_configs.end()) go->SetName(it->second.AssetName);
    }
    Transform* target = parent ? parent : root->GetTransform();
    // Without a reset, a reused object keeps the world pose it had when it was returned.
    if (reset)
        MVRObjectTool::SetParentToNorm(go->GetTransform(), target, true);
    else
        go->GetTransform()->SetParent(target, true);
    go->SetActive(true);
    return go;
}

void MVRPoolTool::DeSpawnSceneObject(GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    const int id = GetEntityIdByName(go->GetName());
    // An unknown name gives -1, which never has a template, so the root is null and the object is
    // destroyed.
    GameObject* root = GetEntityRoot(id, true);
    if (!root) {
        engine::Object::Destroy(go);
        return;
    }
    go->GetTransform()->SetParent(root->GetTransform(), true);
    auto& queue = m_idle[id];
    // Queuing the object twice would later hand it to two callers at once. A repeated return still
    // deactivates it and moves it back under its root.
    if (Holds(queue, go)) return;
    auto config = m_configs.find(id);
    const int cap = config == m_configs.end() ? 1 : config->second.MaxPoolNum;
    if (static_cast<int>(queue.size()) + 1 < cap) {
        queue.emplace_back(go);
        return;
    }
    CLog::Warning(*MVRStringTool::Format("entityID:{0}  name:{1}  Count:{2} 超过了最大限制", id, go->GetName(),
                                         static_cast<int>(queue.size())));
    engine::Object::Destroy(go);
}

void MVRPoolTool::DeSpawnSceneObject(std::vector<GameObject*>& list) {
    for (GameObject* go : list) DeSpawnSceneObject(go);
    list.clear();
}

void MVRPoolTool::DeSpawnSceneObject(std::vector<Transform*>& list) {
    for (Transform* t : list) DeSpawnSceneObject(t);
    list.clear();
}

void MVRPoolTool::DeSpawnSceneObject(std::span<GameObject*> array) {
    // Iterates by reference so that the null below reaches the caller's array.
    for (GameObject*& go : array) {
        DeSpawnSceneObject(go);
        go = nullptr;
    }
}

void MVRPoolTool::DeSpawnSceneObject(std::span<Transform*> array) {
    for (Transform*& t : array) {
        DeSpawnSceneObject(t);
        t = nullptr;
    }
}

void MVRPoolTool::ClearSceneObject(bool all) {
    if (all) {
        // Idle objects sit under these roots and go with them, while spawned objects under other
        // parents survive. Templates are kept, so the next spawn can rebuild the roots.
        m_roots.clear();
        m_idle.clear();
        engine::Object::Destroy(m_allRoot.Get());
        m_allRoot.Reset();
        return;
    }
    for (auto& [id, queue] : m_idle) {
        auto config = m_configs.find(id);
        // Clamping comes before the cast because a negative PoolNum would turn into a huge
        // unsigned count. Entities without a row keep nothing.
        const std::size_t keep = config == m_configs.end() ? 0 : static_cast<std::size_t>(std::max(0, config->second.PoolNum));
        while (queue.size() > keep) engine::Object::Destroy(TakeOldest(queue));
    }
}

// ---- Link nodes -----------------------------------------------------------------------------------

MVRPoolTool::GameObject* MVRPoolTool::SpwanLinkObjPos(std::string_view name, Transform* parent) {
    // Link nodes have no template, hence the false. A root created for an id without a config row
    // is called 2147483647_Root, and the next line renames it.
    GameObject* linkRoot = GetEntityRoot(LinkNodeId, false);
    if (linkRoot->GetName() != LinkNodePos) linkRoot->SetName(std::string(LinkNodePos));
    GameObject* node = TakeOldest(m_idle[LinkNodeId]);
    if (!node) node = GameObject::Create(std::string(LinkNodePos));
    MVRObjectTool::SetParentToNorm(node->GetTransform(), parent ? parent : linkRoot->GetTransform(), true);
    node->SetActive(true);
    node->SetName(name.empty() ? std::string(LinkNodePos)
                               : *MVRStringTool::Format(FormatValue::value_value, name, LinkNodePos));
    return node;
}

void MVRPoolTool::DeSpawnLinkObjPos(GameObject* node) {
    if (!node) return;
    GameObject* linkRoot = GetEntityRoot(LinkNodeId, false);
    Transform* t = node->GetTransform();
    // Runs from the last child down because each move shortens the child list; counting up would
    // skip every second child. Moving them before the node is deactivated keeps them from being
    // hidden with it.
    for (int i = t->GetChildCount() - 1; i >= 0; --i) t->GetChild(i)->SetParent(linkRoot->GetTransform(), true);
    node->SetActive(false);
    auto& queue = m_idle[LinkNodeId];
    if (Holds(queue, node)) return;
    // Drops the caller's prefix, so idle nodes carry the plain name until they are spawned again.
    node->SetName(std::string(LinkNodePos));
    MVRObjectTool::SetParentToNorm(t, linkRoot->GetTransform(), true);
    queue.emplace_back(node);
}

} // namespace Proj_ylm
