/*
 * Counts frames and real time, and publishes their quotient each time the interval has run out.
 */
#include "debug/debugger/FpsCounter.h"

#include "framework/kernel/CLog.h"

namespace CommonGameModule::Debugger {

FpsCounter::FpsCounter(float updateInterval) { UpdateInterval(updateInterval); }

void FpsCounter::UpdateInterval(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0)) {
        GameFramework::CLog::Error("FpsCounter:Update interval is invalid.");
        return;
    }
    m_UpdateInterval = value;
    Reset();
}

void FpsCounter::Reset() {
    m_CurrentFps = 0;
    m_Frames = 0;
    m_Accumulator = 0;
    // With no time left, the first Update publishes a rate at once.
    m_TimeLeft = 0;
}

void FpsCounter::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft <= 0) {
        m_CurrentFps = m_Accumulator > 0 ? static_cast<float>(m_Frames) / m_Accumulator : 0;
        m_Frames = 0;
        m_Accumulator = 0;
        // Adding keeps the overshoot: a 0.5 s interval that ran 0.01 s over is followed by one of
        // 0.49 s.
        m_TimeLeft += m_UpdateInterval;
    }
}

} // namespace CommonGameModule::Debugger
