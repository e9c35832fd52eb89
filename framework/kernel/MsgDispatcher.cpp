/*
 * Routes named messages to listener lists held by the current run's dispatcher. The static
 * functions look that dispatcher up through Instance() on each call, so they follow a replacement
 * made by ClearEvent.
 */
#include "framework/kernel/MsgDispatcher.h"

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/RunServices.h"

namespace GameFramework {

MsgDispatcher& MsgDispatcher::Instance() { return RunServices::Current().Dispatcher(); }

void MsgDispatcher::AddEventListener(std::string_view name, EventHandler handler) {
    // Checked before the map is touched, so a refused handler cannot leave an empty list behind.
    if (!handler.function) throw GameFrameworkException("Event handler is invalid.");
    auto& events = Instance().m_events;
    auto it = events.find(name);
    if (it == events.end()) it = events.emplace(std::string(name), std::make_shared<EventListenerList>()).first;
    it->second->Add(std::move(handler));
}

void MsgDispatcher::RemoveEventListener(std::string_view name, const EventHandler& handler) {
    auto& events = Instance().m_events;
    auto it = events.find(name);
    if (it == events.end()) return;
    // The list goes with its last listener; HasEventListener relies on this, as it tests only
    // whether a list exists.
    if (it->second->Remove(handler) && it->second->Count() == 0) events.erase(it);
}

bool MsgDispatcher::HasEventListener(std::string_view name) { return Instance().Find(name) != nullptr; }

void MsgDispatcher::ClearEvent() {
    // A running delivery keeps its own lists alive, so replacing the instance mid-send is safe.
    RunServices::Current().ResetDispatcher();
}

void MsgDispatcher::SendMessage(std::string_view name, const ObjectArray& args) { SendMessage(name, &args); }

void MsgDispatcher::SendMessage(std::string_view name, const ObjectArray* args) {
    // `listeners` is a shared reference held until Send returns, so a listener may remove the last
    // registration of this name while it runs.
    if (auto listeners = Instance().Find(name)) listeners->Send(args);
}

void MsgDispatcher::SendMessage(std::string_view name) { SendMessage(name, nullptr); }

// Looks for listeners first, so a message nobody hears costs no copy. The caller's array is left
// unchanged: with two arguments, listeners receive three values, the name at index 2. The copy
// lives only until Send returns.
void MsgDispatcher::SendMessageGetKey(std::string_view name, const ObjectArray* args) {
    auto listeners = Instance().Find(name);
    if (!listeners) return;
    ObjectArray withKey;
    withKey.reserve((args ? args->size() : 0) + 1);
    if (args) withKey.insert(withKey.end(), args->begin(), args->end());
    withKey.emplace_back(std::string(name));
    listeners->Send(&withKey);
}

void MsgDispatcher::SendMessageGetKey(std::string_view name, const ObjectArray& args) { SendMessageGetKey(name, &args); }

std::shared_ptr<EventListenerList> MsgDispatcher::Find(std::string_view name) const {
    auto it = m_events.find(name);
    return it == m_events.end() ? nullptr : it->second;
}

} // namespace GameFramework
