#pragma once

namespace CommonGameModule::Debugger {

/// Frame rate over an interval of real (unscaled) time.
class FpsCounter {
public:
    explicit FpsCounter(float updateInterval);

    float UpdateInterval() const { return m_UpdateInterval; }
    /// Stores an interval > 0 and resets; logs an error and keeps 0 otherwise.
    void UpdateInterval(float value);
    float CurrentFps() const { return m_CurrentFps; }

    void Update(float elapseSeconds, float realElapseSeconds);
    void Reset();

private:
    float m_UpdateInterval = 0;
    float m_CurrentFps = 0;
    int m_Frames = 0;
    float m_Accumulator = 0;
    float m_TimeLeft = 0;
};

} // namespace CommonGameModule::Debugger
