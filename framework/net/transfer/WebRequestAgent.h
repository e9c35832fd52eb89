#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/ITaskAgent.h"
#include "framework/net/transfer/WebRequestAgentHelperBase.h"
#include "framework/net/transfer/WebRequestTask.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

/// Runs web-request tasks one at a time through its helper and bounds each by the task's
/// time-out in unscaled time, counted from the start whatever arrives.
class WebRequestAgent : public ITaskAgent<WebRequestTask> {
public:
    using StartCallback = std::function<void(WebRequestAgent& agent)>;
    using SuccessCallback = std::function<void(WebRequestAgent& agent, const std::vector<std::uint8_t>& bytes)>;
    using FailureCallback = std::function<void(WebRequestAgent& agent, const std::string& errorMessage)>;

    /// Throws GameFrameworkException "Web request agent helper is invalid." without a helper.
    explicit WebRequestAgent(WebRequestAgentHelperBase* helper);
    ~WebRequestAgent() override;
    WebRequestAgent(const WebRequestAgent&) = delete;
    WebRequestAgent& operator=(const WebRequestAgent&) = delete;

    // Set by the manager
    StartCallback WebRequestAgentStart;
    SuccessCallback WebRequestAgentSuccess;
    FailureCallback WebRequestAgentFailure;

    /// The helper, or null once its scene object is gone.
    WebRequestAgentHelperBase* Helper() const { return m_helper.Get(); }
    /// Unscaled seconds since the running task started.
    float WaitTime() const { return m_waitTime; }

    // ITaskAgent
    float FreeWaitTimes() const override { return m_freeWaitTimes; }
    void SetFreeWaitTimes(float seconds) override { m_freeWaitTimes = seconds; }
    WebRequestTask* Task() const override { return m_task.get(); }
    void Initialize() override;
    StartTaskStatus Start(std::shared_ptr<WebRequestTask> task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    void OnHelperComplete(const std::vector<std::uint8_t>& bytes);
    void Fail(const std::string& errorMessage);
    void Unsubscribe();

    engine::Ref<WebRequestAgentHelperBase> m_helper;
    std::shared_ptr<WebRequestTask> m_task;
    float m_waitTime = 0.0f;
    float m_freeWaitTimes = 0.0f;
    int m_completeId = 0;
    int m_errorId = 0;
};

} // namespace GameFramework
