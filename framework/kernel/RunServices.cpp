#include "framework/kernel/RunServices.h"

#include "engine/player/Player.h"
#include "framework/kernel/MsgDispatcher.h"

#include <algorithm>

namespace GameFramework {

RunServices::RunServices() : m_dispatcher(std::make_unique<MsgDispatcher>()), m_id(++s_lastId) {}

RunServices::~RunServices() {
    TearDown();
    // Last: every instance above could still send and remove listeners while it died.
    m_dispatcher.reset();
}

RunServices& RunServices::Current() {
    // Never freed at exit: a services object made without a boot is still reachable then.
    if (!s_current) s_current = new RunServices();
    return *s_current;
}

RunServices& RunServices::Begin() {
    RunServices& services = Current();
    if (engine::Player* player = engine::Player::Current(); player && services.m_player != player) services.OwnedBy(player);
    return services;
}

void RunServices::End() {
    RunServices* services = s_current;
    if (!services || services->m_tearingDown) return;
    // Stays current while it tears down, so what dies can still reach what is left.
    services->TearDown();
    s_current = nullptr;
    ++s_epoch;
    delete services;
}

void RunServices::OwnedBy(engine::Player* player) {
    m_player = player;
    // By id: an object made after an earlier End may sit at the same address.
    player->AddTeardownHook([id = m_id] {
        if (s_current && s_current->m_id == id) End();
    });
}

void RunServices::ResetDispatcher() { m_dispatcher = std::make_unique<MsgDispatcher>(); }

void RunServices::Keep(const void* key, void* object, std::unique_ptr<Holder> holder) {
    m_entries.push_back({key, object, std::move(holder)});
    m_index[key] = object;
}

void RunServices::FreeRetired(const void* key) {
    std::vector<std::unique_ptr<Holder>> freed;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const auto live = m_index.find(key);
        if (it->key == key && (live == m_index.end() || live->second != it->object)) {
            freed.push_back(std::move(it->holder));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // Last freed first, as at teardown.
    while (!freed.empty()) freed.pop_back();
}

void RunServices::TearDown() {
    m_tearingDown = true;
    while (!m_entries.empty()) {
        Entry last = std::move(m_entries.back());
        m_entries.pop_back();
        auto live = m_index.find(last.key);
        if (live != m_index.end() && live->second == last.object) m_index.erase(live);
        ++s_epoch;
        last.holder.reset();
    }
    m_tearingDown = false;
}

} // namespace GameFramework
