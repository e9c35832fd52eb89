#include "framework/net/transfer/DownloadCounter.h"

#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>

namespace GameFramework {

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval)
    : m_updateInterval(updateInterval), m_recordInterval(recordInterval) {
    if (!(updateInterval > 0.0f)) throw GameFrameworkException("Update interval is invalid.");
    if (!(recordInterval > 0.0f)) throw GameFrameworkException("Record interval is invalid.");
    Reset();
}

void DownloadCounter::SetUpdateInterval(float seconds) {
    if (!(seconds > 0.0f)) throw GameFrameworkException("Update interval is invalid.");
    m_updateInterval = seconds;
    Reset();
}

void DownloadCounter::SetRecordInterval(float seconds) {
    if (!(seconds > 0.0f)) throw GameFrameworkException("Record interval is invalid.");
    m_recordInterval = seconds;
    Reset();
}

void DownloadCounter::Reset() {
    m_nodes.clear();
    m_currentSpeed = 0.0f;
    m_accumulator = 0.0f;
    m_timeLeft = 0.0f;
}

void DownloadCounter::RecordDeltaLength(std::int64_t deltaLength) {
    if (deltaLength <= 0) return;
    if (!m_nodes.empty() && m_nodes.back().ElapseSeconds < m_updateInterval) {
        m_nodes.back().DownloadedLength += deltaLength;
        return;
    }
    m_nodes.push_back({deltaLength, 0.0f});
}

void DownloadCounter::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (m_nodes.empty()) return;
    m_accumulator = std::min(m_accumulator + realElapseSeconds, m_recordInterval);
    m_timeLeft -= realElapseSeconds;
    for (DownloadCounterNode& node : m_nodes) node.ElapseSeconds += realElapseSeconds;
    while (!m_nodes.empty() && m_nodes.front().ElapseSeconds >= m_recordInterval) m_nodes.pop_front();
    if (m_nodes.empty()) {
        Reset();
        return;
    }
    if (m_timeLeft > 0.0f) return;
    std::int64_t total = 0;
    for (const DownloadCounterNode& node : m_nodes) total += node.DownloadedLength;
    m_currentSpeed = m_accumulator > 0.0f ? static_cast<float>(static_cast<double>(total) / m_accumulator) : 0.0f;
    m_timeLeft += m_updateInterval;
}

} // namespace GameFramework
