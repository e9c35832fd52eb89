#pragma once

#include <cstdint>
#include <list>

namespace GameFramework {

/// Bytes received in one update interval and the unscaled seconds since that interval began.
struct DownloadCounterNode {
    std::int64_t DownloadedLength = 0;
    float ElapseSeconds = 0.0f;
};

/// The overall download speed: bytes of the last `RecordInterval` seconds over the time they
/// took, refreshed every `UpdateInterval` seconds of unscaled time.
class DownloadCounter {
public:
    /// Both intervals must be above 0: GameFrameworkException "Update interval is invalid."
    /// (checked first) or "Record interval is invalid.".
    DownloadCounter(float updateInterval, float recordInterval);

    float UpdateInterval() const { return m_updateInterval; }
    /// Resets the counter.
    void SetUpdateInterval(float seconds);
    float RecordInterval() const { return m_recordInterval; }
    /// Resets the counter.
    void SetRecordInterval(float seconds);
    /// Bytes per second.
    float CurrentSpeed() const { return m_currentSpeed; }
    const std::list<DownloadCounterNode>& Nodes() const { return m_nodes; }

    void Reset();
    /// Counts `deltaLength` received bytes; 0 or less is ignored.
    void RecordDeltaLength(std::int64_t deltaLength);
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    float m_updateInterval;
    float m_recordInterval;
    float m_currentSpeed = 0.0f;
    float m_accumulator = 0.0f;
    float m_timeLeft = 0.0f;
    std::list<DownloadCounterNode> m_nodes;
};

} // namespace GameFramework
