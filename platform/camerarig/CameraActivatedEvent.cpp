/*
 * Keeps handlers in a shared table of (id, handler) pairs. A Connection refers to the table
 * weakly, so it may outlive the event.
 */
#include "platform/camerarig/CameraActivatedEvent.h"

#include <algorithm>

namespace platform::camerarig {

CameraActivatedEvent::Connection& CameraActivatedEvent::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The old handler must go first, since m_table and m_id are about to be overwritten.
        Disconnect();
        m_table = std::move(other.m_table);
        m_id = other.m_id;
        other.m_table.reset();
    }
    return *this;
}

void CameraActivatedEvent::Connection::Disconnect() {
    if (auto table = m_table.lock()) std::erase_if(*table, [this](const auto& e) { return e.first == m_id; });
    m_table.reset();
}

CameraActivatedEvent::Connection CameraActivatedEvent::Connect(Handler handler) {
    Connection c;
    c.m_id = m_nextId++;
    m_table->emplace_back(c.m_id, std::move(handler));
    c.m_table = m_table;
    return c;
}

void CameraActivatedEvent::Invoke(VirtualCamera* incoming, VirtualCamera* outgoing) const {
    auto table = m_table;  // keeps the list alive while handlers run
    // Ids are stable while positions are not: handlers removed during the run are skipped, and
    // ones added wait for the next Invoke.
    std::vector<int> ids;
    for (const auto& e : *table) ids.push_back(e.first);
    for (int id : ids) {
        auto it = std::find_if(table->begin(), table->end(), [id](const auto& e) { return e.first == id; });
        if (it == table->end()) continue;
        // A copy, since the handler may change the table and destroy the stored one while it runs.
        auto fn = it->second;
        fn(incoming, outgoing);
    }
}

} // namespace platform::camerarig
