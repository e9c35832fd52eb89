/*
 * Keeps the listeners of the atlas-request event and calls them in the order they subscribed. Each
 * subscription is a Slot shared by the static list and the Connection handed out, and RequestAtlas
 * shares it too while it walks its copy of the list. Disconnect therefore both clears the slot's
 * flag and takes it off the list.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include <algorithm>

namespace engine {

struct SpriteAtlasManager::Connection::Slot {
    AtlasRequestedHandler handler;
    bool connected = true;
};

SpriteAtlasManager::Connection::Connection(Connection&& other) noexcept : m_slot(std::move(other.m_slot)) {}

SpriteAtlasManager::Connection& SpriteAtlasManager::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Ends the subscription held so far; otherwise its slot would stay listed with no
        // Connection left to remove it.
        Disconnect();
        m_slot = std::move(other.m_slot);
    }
    return *this;
}

void SpriteAtlasManager::Connection::Disconnect() {
    if (!m_slot) return;
    // Reaches a RequestAtlas already running, whose copied list still holds this slot after the
    // erase below.
    m_slot->connected = false;
    auto& slots = Slots();
    slots.erase(std::remove(slots.begin(), slots.end(), m_slot), slots.end());
    m_slot.reset();
}

bool SpriteAtlasManager::Connection::IsConnected() const { return m_slot && m_slot->connected; }

std::vector<std::shared_ptr<SpriteAtlasManager::Connection::Slot>>& SpriteAtlasManager::Slots() {
    static std::vector<std::shared_ptr<Connection::Slot>> slots;
    return slots;
}

SpriteAtlasManager::Connection SpriteAtlasManager::ConnectAtlasRequested(AtlasRequestedHandler handler) {
    auto slot = std::make_shared<Connection::Slot>();
    slot->handler = std::move(handler);
    Slots().push_back(slot);
    return Connection(std::move(slot));
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    // A listener may connect or disconnect others while it runs: walk a copy and skip the gone.
    const auto slots = Slots();
    bool called = false;
    for (const auto& slot : slots) {
        // An empty handler is passed over and does not count as called.
        if (!slot->connected || !slot->handler) continue;
        called = true;
        slot->handler(tag, callback);
    }
    return called;
}

int SpriteAtlasManager::ListenerCount() { return static_cast<int>(Slots().size()); }

} // namespace engine
