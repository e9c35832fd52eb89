#include "framework/resources/DownloadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <utility>

namespace GameFramework {

DownloadManager* DownloadManager::Instance() {
    if (DownloadManager* live = s_instance.Get(); live && !live->IsDestroyRequested() && !live->GetGameObject()->IsDestroyRequested())
        return live;
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go) go = engine::GameObject::Create(std::string(ObjectName));
    DownloadManager* manager = go->GetOrAddComponent<DownloadManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    s_instance = manager;
    return manager;
}

void DownloadManager::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData) {
    if (downloadPath.empty()) throw GameFrameworkException("Download path is invalid.");
    if (downloadUri.empty()) throw GameFrameworkException("Download uri is invalid.");
    DownloadTask task;
    task.SerialId = s_nextSerialId++;
    task.DownloadPath = downloadPath;
    task.DownloadUri = downloadUri;
    task.Priority = priority;
    task.UserData = std::move(userData);
    m_tasks.push_back(std::move(task));
    return m_tasks.back().SerialId;
}

int DownloadManager::HaveDownTask(const std::string& downloadUri) const {
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const DownloadTask& t) { return t.DownloadUri == downloadUri; });
    return it == m_tasks.end() ? -1 : it->SerialId;
}

bool DownloadManager::HaveDownTask(int serialId) const { return Find(serialId) != nullptr; }

void DownloadManager::ChangeDownTaskPriority(int serialId, int priority) {
    for (DownloadTask& task : m_tasks)
        if (task.SerialId == serialId) task.Priority = priority;
}

const DownloadManager::DownloadTask* DownloadManager::Find(int serialId) const {
    auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const DownloadTask& t) { return t.SerialId == serialId; });
    return it == m_tasks.end() ? nullptr : &*it;
}

} // namespace GameFramework
