#include "framework/kernel/MsgDispatcher.h"

#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>

namespace GameFramework {

namespace {
std::unique_ptr<MsgDispatcher>& Slot() {
    static std::unique_ptr<MsgDispatcher> instance;
    return instance;
}
} // namespace

MsgDispatcher& MsgDispatcher::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<MsgDispatcher>();
    return *slot;
}

void MsgDispatcher::AddEventListener(std::string_view name, EventHandler handler) {
    if (!handler.function) throw GameFrameworkException("Event handler is invalid.");
    auto& events = Instance().m_events;
    auto it = events.find(name);
    if (it == events.end()) it = events.emplace(std::string(name), std::make_shared<HandlerList>()).first;
    auto& list = it->second;
    if (list.use_count() > 1) list = std::make_shared<HandlerList>(*list);
    list->push_back(std::move(handler));
}

void MsgDispatcher::RemoveEventListener(std::string_view name, const EventHandler& handler) {
    auto& events = Instance().m_events;
    auto it = events.find(name);
    if (it == events.end()) return;
    auto& list = it->second;
    auto last = std::find(list->rbegin(), list->rend(), handler);
    if (last == list->rend()) return;
    if (list->size() == 1) {
        events.erase(it);
        return;
    }
    const auto index = static_cast<std::size_t>(std::distance(last, list->rend()) - 1);
    if (list.use_count() > 1) list = std::make_shared<HandlerList>(*list);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
}

bool MsgDispatcher::HasEventListener(std::string_view name) { return Instance().Find(name) != nullptr; }

void MsgDispatcher::ClearEvent() {
    // A running delivery keeps its own lists alive, so replacing the instance mid-send is safe.
    Slot() = std::make_unique<MsgDispatcher>();
}

void MsgDispatcher::SendMessage(std::string_view name, const ObjectArray& args) { SendMessage(name, &args); }

void MsgDispatcher::SendMessage(std::string_view name, const ObjectArray* args) {
    Deliver(Instance().Find(name), args);
}

void MsgDispatcher::SendMessage(std::string_view name) { SendMessage(name, nullptr); }

void MsgDispatcher::SendMessageGetKey(std::string_view name, const ObjectArray* args) {
    auto listeners = Instance().Find(name);
    if (!listeners) return;
    ObjectArray withKey;
    withKey.reserve((args ? args->size() : 0) + 1);
    if (args) withKey.insert(withKey.end(), args->begin(), args->end());
    withKey.emplace_back(std::string(name));
    Deliver(listeners, &withKey);
}

void MsgDispatcher::SendMessageGetKey(std::string_view name, const ObjectArray& args) { SendMessageGetKey(name, &args); }

std::shared_ptr<const MsgDispatcher::HandlerList> MsgDispatcher::Find(std::string_view name) const {
    auto it = m_events.find(name);
    return it == m_events.end() ? nullptr : it->second;
}

void MsgDispatcher::Deliver(const std::shared_ptr<const HandlerList>& listeners, const ObjectArray* args) {
    if (!listeners) return;
    for (const EventHandler& handler : *listeners) handler(args);
}

} // namespace GameFramework
