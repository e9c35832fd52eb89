/*
 * Holds upload texts in a process-wide queue with at most one entry per key, found by linear
 * search.
 */
#include "framework/net/HttpManager.h"

#include <algorithm>

namespace GameFramework {

HttpManager* HttpManager::Instance() {
    static HttpManager instance;
    return &instance;
}

void HttpManager::QueueDataUpload(std::string_view key, std::string_view text) {
    auto it = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& entry) { return entry.first == key; });
    // Replacing in place keeps the key's position: queueing A, B, then A again leaves A with its
    // new text ahead of B.
    if (it != m_queue.end()) it->second = std::string(text);
    else m_queue.emplace_back(std::string(key), std::string(text));
}

std::optional<std::string> HttpManager::QueuedUpload(std::string_view key) const {
    auto it = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == m_queue.end()) return std::nullopt;
    return it->second;
}

void HttpManager::Reset() { m_queue.clear(); }

} // namespace GameFramework
