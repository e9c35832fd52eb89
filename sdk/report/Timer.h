#pragma once

#include <functional>

namespace Sdk {

/// A play-time step timer driven once per frame: counts unscaled time (a frame above 1 s is a
/// hitch and not counted) and hands each finished 30 s step, and each flushed partial step, to
/// its callback as (step seconds, total seconds).
class Timer {
public:
    using Callback = std::function<void(int step, int total)>;
    static constexpr float StepLength = 30.0f;

    explicit Timer(Callback callback) : TriggerTimerStep(std::move(callback)) {}

    void Update();
    /// Same, with the frame's unscaled seconds given.
    void Update(float unscaledDelta);
    void Start();
    void Stop();
    void Pause();
    void Continue();
    void Reset();

    int TotalTime() const { return static_cast<int>(m_totalTime); }
    int StepTime() const { return static_cast<int>(m_StepTime); }
    bool IsStart() const { return m_IsStart; }
    bool IsPause() const { return m_IsPause; }

private:
    void RunStep();

    float m_totalTime = 0;
    float m_StepTime = 0;
    bool m_IsPause = false;
    bool m_IsStart = false;
    Callback TriggerTimerStep;
};

} // namespace Sdk
