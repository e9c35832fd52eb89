#include "framework/net/transfer/WebRequestAgent.h"

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/transfer/WebRequestAgentHelperCompleteEventArgs.h"
#include "framework/net/transfer/WebRequestAgentHelperErrorEventArgs.h"

#include <utility>

namespace GameFramework {

WebRequestAgent::WebRequestAgent(WebRequestAgentHelperBase* helper) : m_helper(helper) {
    if (!helper) throw GameFrameworkException("Web request agent helper is invalid.");
}

WebRequestAgent::~WebRequestAgent() = default;

void WebRequestAgent::Initialize() {
    if (auto* helper = m_helper.Get()) {
        m_completeId = helper->AddWebRequestAgentHelperComplete(
            [this](IWebRequestAgentHelper&, WebRequestAgentHelperCompleteEventArgs& e) { OnHelperComplete(e.GetWebResponseBytes()); });
        m_errorId = helper->AddWebRequestAgentHelperError(
            [this](IWebRequestAgentHelper&, WebRequestAgentHelperErrorEventArgs& e) { Fail(e.ErrorMessage()); });
    }
    m_freeWaitTimes = 0.0f;
}

StartTaskStatus WebRequestAgent::Start(std::shared_ptr<WebRequestTask> task) {
    if (!task) throw GameFrameworkException("Task is invalid.");
    m_task = task;
    m_task->SetStatus(WebRequestTaskStatus::Doing);
    if (WebRequestAgentStart) WebRequestAgentStart(*this);
    if (m_task != task) return StartTaskStatus::CanResume;  // removed by the start receiver
    m_waitTime = 0.0f;
    auto* helper = m_helper.Get();
    if (!helper) {
        Fail("Web request agent helper is invalid.");
        return StartTaskStatus::CanResume;
    }
    helper->SetRequestSettings(task->Settings());
    if (const auto* body = task->GetPostData()) helper->Request(task->WebRequestUri(), *body, task->HttpHead());
    else helper->Request(task->WebRequestUri(), task->HttpHead());
    return StartTaskStatus::CanResume;
}

void WebRequestAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (!m_task || m_task->Status() != WebRequestTaskStatus::Doing) return;
    m_waitTime += realElapseSeconds;
    if (m_waitTime < m_task->Timeout()) return;
    SdkServices::Get().ReportGameNetInfo(0, m_task->WebRequestUri(), "0", 0, "Timeout",
                                         static_cast<int>(m_task->Timeout() * 1000.0f));
    Fail("Timeout");
}

void WebRequestAgent::OnHelperComplete(const std::vector<std::uint8_t>& bytes) {
    // Held: the success receiver may remove the task, which resets this agent.
    std::shared_ptr<WebRequestTask> task = m_task;
    if (!task || task->Status() != WebRequestTaskStatus::Doing) return;
    if (auto* helper = m_helper.Get()) helper->Reset();
    task->SetStatus(WebRequestTaskStatus::Done);
    if (WebRequestAgentSuccess) WebRequestAgentSuccess(*this, bytes);
    task->SetDone(true);
}

void WebRequestAgent::Fail(const std::string& errorMessage) {
    std::shared_ptr<WebRequestTask> task = m_task;
    if (!task || task->Status() != WebRequestTaskStatus::Doing) return;
    // The text may belong to the helper's event record, which the reset below does not touch.
    const std::string message = errorMessage;
    if (auto* helper = m_helper.Get()) helper->Reset();
    task->SetStatus(WebRequestTaskStatus::Error);
    if (WebRequestAgentFailure) WebRequestAgentFailure(*this, message);
    task->SetDone(true);
}

void WebRequestAgent::Reset() {
    if (auto* helper = m_helper.Get()) helper->Reset();
    m_task.reset();
    m_waitTime = 0.0f;
}

void WebRequestAgent::Unsubscribe() {
    if (auto* helper = m_helper.Get()) {
        helper->RemoveWebRequestAgentHelperComplete(m_completeId);
        helper->RemoveWebRequestAgentHelperError(m_errorId);
    }
    m_completeId = m_errorId = 0;
}

void WebRequestAgent::Shutdown() {
    Reset();
    Unsubscribe();
    if (auto* helper = m_helper.Get()) helper->Shutdown();
}

} // namespace GameFramework
