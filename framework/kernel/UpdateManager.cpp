/*
 * Runs registered callbacks from the engine's frame and fixed-step calls; additions apply at once,
 * while removals wait in queues. A registration lives in two places, a list that fixes the running
 * order and a table from id to handle, with side tables for the list kind and the description, so
 * a removal has to clear them together. The static entry points resolve the live hub first: adding
 * creates one when needed, removing does not.
 */
#include "framework/kernel/UpdateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/CLog.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace GameFramework {

namespace {
/// Ids above this start the search from 1 again.
constexpr int kLastIdLimit = 2147483645;
} // namespace

// ---- Instance and registration -------------------------------------------------------------

UpdateManager* UpdateManager::LiveInstance() {
    UpdateManager* hub = m_instance.Get();
    return hub && !hub->IsDestroyRequested() && !hub->GetGameObject()->IsDestroyRequested() ? hub : nullptr;
}

UpdateManager* UpdateManager::Instance() {
    // A hub whose destruction is pending would lose every registration at the frame's end.
    if (UpdateManager* hub = LiveInstance()) return hub;
    // An object of that name may already exist, with or without the component, so both are looked
    // up before being made.
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go) go = engine::GameObject::Create(std::string(ObjectName));
    UpdateManager* hub = go->GetOrAddComponent<UpdateManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    m_instance = hub;
    return hub;
}

int UpdateManager::AddHandle(UpdateHandle handle) { return Instance()->Register(ListKind::Frame, std::move(handle)); }

int UpdateManager::AddForceHandle(UpdateHandle handle) { return Instance()->Register(ListKind::Force, std::move(handle)); }

int UpdateManager::AddFixedHandle(UpdateHandle handle) { return Instance()->Register(ListKind::Fixed, std::move(handle)); }

void UpdateManager::RemoveHandle(const UpdateHandle& handle) {
    // No hub holds nothing to remove: making one here would put an object into scenes being
    // torn down.
    UpdateManager* hub = LiveInstance();
    if (!hub) return;
    auto& pending = hub->pendingRemoveHandles;
    // Equal requests collapse into one, so calling this twice before the next unpaused Update
    // still takes out a single registration.
    if (std::find(pending.begin(), pending.end(), handle) == pending.end()) pending.push_back(handle);
}

void UpdateManager::RemoveHandleById(int id) {
    UpdateManager* hub = LiveInstance();
    if (!hub) return;
    auto& pending = hub->pendingRemoveIds;
    if (std::find(pending.begin(), pending.end(), id) == pending.end()) pending.push_back(id);
}

void UpdateManager::AddUpdateData(int id, std::string actionName, std::string handle) {
    UpdateManager* hub = Instance();
    if (hub->updateDataById.contains(id)) {
        CLog::Error("重复添加：" + std::to_string(id));
        return;
    }
    hub->updateDataById.emplace(id, UpdateData{std::move(actionName), std::move(handle)});
}

void UpdateManager::SetIndexDict(std::map<int, UpdateHandle> indexDict) {
    // Ids that still hold the same handle keep their list; the others are unknown now.
    std::erase_if(m_listOfId, [&](const auto& entry) {
        auto next = indexDict.find(entry.first);
        auto old = m_indexDict.find(entry.first);
        return next == indexDict.end() || old == m_indexDict.end() || !(next->second == old->second);
    });
    // The comparison above needs the old table, so the assignment comes last. With old ids 1 and 2
    // and a new table holding 1 unchanged plus 3, only 1 keeps its list kind; the three callback
    // lists are not touched.
    m_indexDict = std::move(indexDict);
}

int UpdateManager::Register(ListKind kind, UpdateHandle handle) {
    const int id = NextId();
    m_indexDict[id] = handle;
    m_listOfId[id] = kind;
    ListOf(kind).push_back(std::move(handle));
    return id;
}

int UpdateManager::NextId() {
    // lastId stays at or below kLastIdLimit, so the addition cannot overflow. Handing out
    // 2147483646 resets lastId to 0, and the next search starts at 1, stepping over ids still in
    // the table.
    int id = lastId + 1;
    while (m_indexDict.contains(id)) id = id == INT_MAX ? 1 : id + 1;
    lastId = id > kLastIdLimit ? 0 : id;
    return id;
}

std::vector<UpdateHandle>& UpdateManager::ListOf(ListKind kind) {
    switch (kind) {
    case ListKind::Force: return m_forceHandleList;
    case ListKind::Fixed: return m_fixedHandleList;
    case ListKind::Frame: break;
    }
    return m_handleList;
}

// ---- Removal -------------------------------------------------------------------------------

bool UpdateManager::EraseFirst(std::vector<UpdateHandle>& list, const UpdateHandle& handle) {
    auto it = std::find(list.begin(), list.end(), handle);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void UpdateManager::ForgetId(int id) {
    m_indexDict.erase(id);
    m_listOfId.erase(id);
    updateDataById.erase(id);
}

void UpdateManager::RemoveRegistration(int id) {
    auto it = m_indexDict.find(id);
    if (it == m_indexDict.end()) return;
    const UpdateHandle handle = it->second;
    if (auto kind = m_listOfId.find(id); kind != m_listOfId.end()) {
        EraseFirst(ListOf(kind->second), handle);
    } else {
        // An id from a replaced table: its list is unknown, so take the handle wherever it is.
        if (!EraseFirst(m_handleList, handle)) EraseFirst(m_forceHandleList, handle);
        EraseFirst(m_fixedHandleList, handle);
    }
    ForgetId(id);
}

void UpdateManager::RemoveByHandle(const UpdateHandle& handle) {
    if (!EraseFirst(m_handleList, handle)) EraseFirst(m_forceHandleList, handle);
    // The fixed-step list is searched even after a per-frame hit, so one request takes a handle
    // registered in both out of both.
    EraseFirst(m_fixedHandleList, handle);
    // The map is ordered by id, so of several ids holding an equal handle the lowest is forgotten.
    auto it = std::find_if(m_indexDict.begin(), m_indexDict.end(), [&](const auto& entry) { return entry.second == handle; });
    if (it != m_indexDict.end()) ForgetId(it->first);
}

// ---- Frame and fixed step ------------------------------------------------------------------

void UpdateManager::RunList(const std::vector<UpdateHandle>& list) {
    const size_t count = list.size();
    // A callback may add to the list or replace it: index, re-check the size, call a copy.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i]) continue;
        // The copy keeps the callable and its captures alive if the callback replaces this list
        // while it runs.
        const UpdateHandle::Function fn = list[i].function;
        fn();
    }
}

void UpdateManager::Update() {
    // Removal requests stay queued through a pause and are applied in the first unpaused frame.
    if (isPause) return;
    const std::vector<int> ids = std::exchange(pendingRemoveIds, {});
    for (int id : ids) RemoveRegistration(id);
    const std::vector<UpdateHandle> handles = std::exchange(pendingRemoveHandles, {});
    for (const auto& handle : handles) RemoveByHandle(handle);
    // Force callbacks finish before the size of the per-frame list is read, so a per-frame
    // callback added by one of them still runs in this frame.
    RunList(m_forceHandleList);
    RunList(m_handleList);
}

void UpdateManager::FixedUpdate() {
    if (isPause) return;
    RunList(m_fixedHandleList);
}

} // namespace GameFramework
