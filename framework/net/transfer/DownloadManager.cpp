#include "framework/net/transfer/DownloadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/Helper.h"
#include "framework/net/transfer/DownloadAgent.h"
#include "framework/net/transfer/DownloadEventArgs.h"
#include "framework/net/transfer/VexaWebRequestDownloadAgentHelper.h"

#include <utility>

namespace GameFramework {

// ---- Instance and lifetime -----------------------------------------------------------------

DownloadManager* DownloadManager::Instance() {
    if (DownloadManager* live = s_instance.Get(); live && !live->IsDestroyRequested() && !live->GetGameObject()->IsDestroyRequested())
        return live;
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go || go->IsDestroyRequested()) go = engine::GameObject::Create(std::string(ObjectName));
    DownloadManager* manager = go->GetOrAddComponent<DownloadManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    s_instance = manager;
    return manager;
}

void DownloadManager::Awake() {
    m_pool = std::make_unique<TaskPool<DownloadTask>>();
    m_counter.emplace(1.0f, 10.0f);
}

void DownloadManager::Shutdown() {
    if (!m_shutDown) {
        m_shutDown = true;
        m_pool->Shutdown();
        m_counter->Reset();
    }
    if (s_instance.Get() == this) s_instance.Reset();
    engine::Object::Destroy(GetGameObject());
}

void DownloadManager::OnDestroy() {
    if (!m_shutDown && m_pool) {
        m_shutDown = true;
        m_pool->Shutdown();
    }
}

void DownloadManager::Update() {
    if (m_shutDown) return;
    m_pool->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    m_counter->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

// ---- Queueing -------------------------------------------------------------------------------

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData) {
    if (downloadPath.empty()) throw GameFrameworkException("Download path is invalid.");
    if (downloadUri.empty()) throw GameFrameworkException("Download uri is invalid.");
    // Counted before the task is queued; never more agents than the capacity.
    if (m_pool->TotalAgentCount() < m_pool->Capacity() && m_pool->WaitingTaskCount() >= m_pool->FreeAgentCount())
        AddDownloadAgentHelper(Helper::CreateHelper<VexaWebRequestDownloadAgentHelper>());
    auto task = DownloadTask::Create(downloadPath, downloadUri, priority, m_flushSize, m_timeout, m_maxDownloadBytes, std::move(userData));
    const int serialId = task->SerialId();
    m_pool->AddTask(std::move(task));
    if (HaveDownTask(downloadUri) == -1) m_uriMap[downloadUri] = serialId;
    return serialId;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri) {
    return AddDownload(downloadPath, downloadUri, 0, Any());
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority) {
    return AddDownload(downloadPath, downloadUri, priority, Any());
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, Any userData) {
    return AddDownload(downloadPath, downloadUri, 0, std::move(userData));
}

void DownloadManager::AddDownloadAgentHelper(DownloadAgentHelperBase* helper) {
    auto agent = std::make_shared<DownloadAgent>(helper);
    agent->DownloadAgentStart = [this](DownloadAgent& a) { OnAgentStart(a); };
    agent->DownloadAgentUpdate = [this](DownloadAgent& a, int delta) { OnAgentUpdate(a, delta); };
    agent->DownloadAgentSuccess = [this](DownloadAgent& a, std::int64_t length) { OnAgentSuccess(a, length); };
    agent->DownloadAgentFailure = [this](DownloadAgent& a, const std::string& message) { OnAgentFailure(a, message); };
    m_pool->AddAgent(std::move(agent));
}

// ---- Tasks ----------------------------------------------------------------------------------

bool DownloadManager::HaveDownTask(int serialId) const { return m_pool->HaveDownTask(serialId); }

int DownloadManager::HaveDownTask(const std::string& downloadUri) const {
    auto it = m_uriMap.find(downloadUri);
    if (it == m_uriMap.end()) return -1;
    if (!m_pool->HaveDownTask(it->second)) {
        m_uriMap.erase(it);  // removed without finishing
        return -1;
    }
    return it->second;
}

void DownloadManager::ChangeDownTaskPriority(int serialId, int priority) { m_pool->ChangeTaskPriority(serialId, priority); }
bool DownloadManager::RemoveDownload(int serialId) { return m_pool->RemoveTask(serialId); }
void DownloadManager::RemoveAllDownloads() { m_pool->RemoveAllTasks(); }
std::vector<TaskInfo> DownloadManager::GetAllDownloadInfos() const { return m_pool->GetAllTaskInfos(); }
bool DownloadManager::Paused() const { return m_pool->Paused(); }
void DownloadManager::SetPaused(bool paused) { m_pool->SetPaused(paused); }
int DownloadManager::FreeAgentCount() const { return m_pool->FreeAgentCount(); }
int DownloadManager::WorkingAgentCount() const { return m_pool->WorkingAgentCount(); }
int DownloadManager::WaitingTaskCount() const { return m_pool->WaitingTaskCount(); }
int DownloadManager::TotalAgentCount() const { return m_pool->TotalAgentCount(); }

// ---- Agent events ---------------------------------------------------------------------------

void DownloadManager::OnAgentStart(DownloadAgent& agent) {
    const DownloadTask* task = agent.Task();
    if (!task || m_downloadStart.Empty()) return;
    auto e = DownloadStartEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(), agent.CurrentLength(),
                                            task->UserData());
    m_downloadStart.Raise(*this, *e);
    e->Clear();
}

void DownloadManager::OnAgentUpdate(DownloadAgent& agent, int deltaLength) {
    m_counter->RecordDeltaLength(deltaLength);
    const DownloadTask* task = agent.Task();
    if (!task || m_downloadUpdate.Empty()) return;
    auto e = DownloadUpdateEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(), agent.CurrentLength(),
                                             task->UserData());
    m_downloadUpdate.Raise(*this, *e);
    e->Clear();
}

void DownloadManager::OnAgentSuccess(DownloadAgent& agent, std::int64_t /*length*/) {
    const DownloadTask* task = agent.Task();
    if (!task) return;
    const std::string uri = task->DownloadUri();
    if (!m_downloadSuccess.Empty()) {
        auto e = DownloadSuccessEventArgs::Create(task->SerialId(), task->DownloadPath(), uri, agent.CurrentLength(), task->UserData());
        m_downloadSuccess.Raise(*this, *e);
        e->Clear();
    }
    m_uriMap.erase(uri);
}

void DownloadManager::OnAgentFailure(DownloadAgent& agent, const std::string& errorMessage) {
    const DownloadTask* task = agent.Task();
    if (!task) return;
    const std::string uri = task->DownloadUri();
    if (!m_downloadFailure.Empty()) {
        auto e = DownloadFailureEventArgs::Create(task->SerialId(), task->DownloadPath(), uri, errorMessage, task->UserData());
        m_downloadFailure.Raise(*this, *e);
        e->Clear();
    }
    m_uriMap.erase(uri);
}

} // namespace GameFramework
