#include "framework/net/transfer/WebRequestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/Helper.h"
#include "framework/kernel/WebRequestFailureEventArgs.h"
#include "framework/net/transfer/SecretMask.h"
#include "framework/net/transfer/VexaWebRequestAgentHelper.h"
#include "framework/net/transfer/WebRequestAgent.h"
#include "framework/net/transfer/WebRequestStartEventArgs.h"
#include "framework/net/transfer/WebRequestSuccessEventArgs.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace GameFramework {

namespace {

constexpr std::size_t kLargeBodyBytes = 10240;

bool IsTokenChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsValidHeader(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) return false;
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

} // namespace

// ---- Instance and lifetime -----------------------------------------------------------------

WebRequestManager* WebRequestManager::Instance() {
    if (WebRequestManager* live = s_instance.Get(); live && !live->IsDestroyRequested() && !live->GetGameObject()->IsDestroyRequested())
        return live;
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go || go->IsDestroyRequested()) go = engine::GameObject::Create(std::string(ObjectName));
    WebRequestManager* manager = go->GetOrAddComponent<WebRequestManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    s_instance = manager;
    return manager;
}

void WebRequestManager::Awake() {
    m_pool = std::make_unique<TaskPool<WebRequestTask>>();
    m_settings = WebRequestSettings{};
    m_settings.Timeout = 30.0f;
    m_settings.MaxResponseBytes = DefaultMaxResponseBytes;
}

void WebRequestManager::Shutdown() {
    if (!m_shutDown) {
        m_shutDown = true;
        m_pool->Shutdown();
    }
    if (s_instance.Get() == this) s_instance.Reset();
    engine::Object::Destroy(GetGameObject());
}

void WebRequestManager::OnDestroy() {
    // Also when the scene goes without Shutdown: no request may outlive the manager.
    if (!m_shutDown && m_pool) {
        m_shutDown = true;
        m_pool->Shutdown();
    }
}

void WebRequestManager::Update() {
    if (!m_shutDown) m_pool->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

// ---- Queueing -------------------------------------------------------------------------------

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, std::optional<Bytes> postData, int priority,
                                     Any userData, ResultCallBack callback) {
    if (webRequestUri.empty()) throw GameFrameworkException("无效的web地址");
    AddAgentIfNeeded();
    auto task = WebRequestTask::Create(webRequestUri, std::move(postData), priority, m_settings, std::move(userData),
                                       m_headers, std::move(callback));
    const int serialId = task->SerialId();
    m_pool->AddTask(std::move(task));
    return serialId;
}

int WebRequestManager::AddJsonWebRequest(const std::string& webRequestUri, const std::string& json, ResultCallBack callback,
                                         Any userData) {
    CLog::NetLog("AddWebRequest:" + SecretMask::MaskJson(json));
    if (CLog::isShowLog() && json.size() > kLargeBodyBytes)
        CLog::Error(webRequestUri + "传输的数据大于10KB，请优化数据存储:" + SecretMask::MaskJson(json));
    return AddWebRequest(webRequestUri, ToBytes(json), 0, std::move(userData), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, std::string_view body, ResultCallBack callback, Any userData) {
    std::optional<Bytes> postData;
    if (!body.empty()) postData = ToBytes(body);
    return AddWebRequest(webRequestUri, std::move(postData), 0, std::move(userData), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, const Bytes& postData, int priority, ResultCallBack callback) {
    return AddWebRequest(webRequestUri, std::optional<Bytes>(postData), priority, Any(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, const Bytes& postData, ResultCallBack callback) {
    return AddWebRequest(webRequestUri, std::optional<Bytes>(postData), 0, Any(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, int priority, ResultCallBack callback) {
    return AddWebRequest(webRequestUri, std::nullopt, priority, Any(), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, Any userData, ResultCallBack callback) {
    return AddWebRequest(webRequestUri, std::nullopt, 0, std::move(userData), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& webRequestUri, ResultCallBack callback) {
    return AddWebRequest(webRequestUri, std::nullopt, 0, Any(), std::move(callback));
}

void WebRequestManager::AddAgentIfNeeded() {
    if (m_pool->TotalAgentCount() > m_pool->Capacity() || m_pool->FreeAgentCount() > 0) return;
    if (m_pool->TotalAgentCount() >= m_pool->Capacity()) {
        CLog::NetLog("当前任务池最大任务代理数量为[" + std::to_string(m_pool->Capacity()) + "],已达到最大上线");
        return;
    }
    auto* helper = Helper::CreateHelper<VexaWebRequestAgentHelper>();
    auto agent = std::make_shared<WebRequestAgent>(helper);
    agent->WebRequestAgentStart = [this](WebRequestAgent& a) { OnAgentStart(a); };
    agent->WebRequestAgentSuccess = [this](WebRequestAgent& a, const Bytes& bytes) { OnAgentSuccess(a, bytes); };
    agent->WebRequestAgentFailure = [this](WebRequestAgent& a, const std::string& message) { OnAgentFailure(a, message); };
    m_pool->AddAgent(std::move(agent));
}

// ---- Agent events ---------------------------------------------------------------------------

void WebRequestManager::OnAgentStart(WebRequestAgent& agent) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->ResultCallBack()) return;
    const ResultCallBack callback = task->ResultCallBack();
    auto e = WebRequestStartEventArgs::Create(task->SerialId(), task->WebRequestUri(), task->UserData());
    callback(0, *e);
    e->Clear();
}

void WebRequestManager::OnAgentSuccess(WebRequestAgent& agent, const Bytes& bytes) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->ResultCallBack()) return;
    const ResultCallBack callback = task->ResultCallBack();
    auto e = WebRequestSuccessEventArgs::Create(task->SerialId(), task->WebRequestUri(), bytes, task->UserData());
    callback(1, *e);
    e->Clear();
}

void WebRequestManager::OnAgentFailure(WebRequestAgent& agent, const std::string& errorMessage) {
    const WebRequestTask* task = agent.Task();
    if (!task || !task->ResultCallBack()) return;
    const ResultCallBack callback = task->ResultCallBack();
    auto e = WebRequestFailureEventArgs::Create(task->SerialId(), task->WebRequestUri(), errorMessage, task->UserData());
    callback(2, *e);
    e->Clear();
}

// ---- Headers, tasks, settings -----------------------------------------------------------------

void WebRequestManager::SetRequestHeader(const std::string& name, const std::string& value) {
    CLog::NetLog("设置Header[" + name + "]：");
    if (!IsValidHeader(name, value)) {
        CLog::Error("设置Header[" + name + "]失败：名称或值无效");
        return;
    }
    if (!m_headers) m_headers.emplace();
    auto it = std::find_if(m_headers->begin(), m_headers->end(), [&](const auto& h) { return h.first == name; });
    if (it != m_headers->end()) it->second = value;
    else m_headers->emplace_back(name, value);
}

void WebRequestManager::ClearRequestHeader() {
    if (m_headers) m_headers->clear();
}

bool WebRequestManager::RemoveWebRequest(int serialId) { return m_pool->RemoveTask(serialId); }
void WebRequestManager::RemoveAllWebRequests() { m_pool->RemoveAllTasks(); }
std::vector<TaskInfo> WebRequestManager::GetAllWebRequestInfos() const { return m_pool->GetAllTaskInfos(); }
int WebRequestManager::WorkingTaskCapacity() const { return m_pool->Capacity(); }
void WebRequestManager::SetWorkingTaskCapacity(int capacity) { m_pool->SetCapacity(capacity); }
int WebRequestManager::FreeAgentCount() const { return m_pool->FreeAgentCount(); }
int WebRequestManager::WorkingAgentCount() const { return m_pool->WorkingAgentCount(); }
int WebRequestManager::WaitingTaskCount() const { return m_pool->WaitingTaskCount(); }
int WebRequestManager::TotalAgentCount() const { return m_pool->TotalAgentCount(); }

} // namespace GameFramework
