#include "sdk/report/Timer.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"

namespace Sdk {

void Timer::Update() { Update(engine::Time::UnscaledDeltaTime()); }

void Timer::Update(float unscaledDelta) {
    if (!m_IsStart || m_IsPause || unscaledDelta > 1.0f) return;
    m_StepTime += unscaledDelta;
    m_totalTime += unscaledDelta;
    if (m_StepTime >= StepLength) RunStep();
}

void Timer::RunStep() {
    const int step = static_cast<int>(m_StepTime);
    const int total = static_cast<int>(m_totalTime);
    m_StepTime = 0;
    if (step == 0) {
        GameFramework::CLog::Warning("上报：计时器步长为0，不触发回调");
        return;
    }
    if (TriggerTimerStep) TriggerTimerStep(step, total);
}

void Timer::Start() {
    m_totalTime = 0;
    m_StepTime = 0;
    m_IsPause = false;
    m_IsStart = true;
}

void Timer::Reset() {
    m_totalTime = 0;
    m_StepTime = 0;
}

void Timer::Stop() {
    if (!m_IsStart) return;
    RunStep();
    m_IsPause = false;
    m_IsStart = false;
    m_totalTime = 0;
}

void Timer::Pause() {
    if (!m_IsStart) return;
    m_IsPause = true;
    RunStep();
}

void Timer::Continue() {
    if (!m_IsStart) return;
    m_IsPause = false;
}

} // namespace Sdk
