#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/EventListenerList.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace GameFramework {

/// The run's message bus: a sender names a message and passes an argument array; the
/// listeners of that name run at once, in the sender's call, in registration order. The
/// run's services object owns it and tears it down after everything else it holds. Main
/// thread only; nothing is locked.
class MsgDispatcher {
public:
    /// The current run's dispatcher; `ClearEvent` replaces it, so do not keep the reference
    /// across that call.
    static MsgDispatcher& Instance();

    // Listeners
    /// Appends `handler` to the listeners of `name`; the same listener added twice runs twice.
    /// A handler without a callable throws `GameFrameworkException`.
    static void AddEventListener(std::string_view name, EventHandler handler);
    /// Removes the last registration of `handler` for `name`; unknown names and listeners are ignored.
    static void RemoveEventListener(std::string_view name, const EventHandler& handler);
    /// Whether `name` has at least one listener.
    static bool HasEventListener(std::string_view name);
    /// Drops every listener of every name by replacing the dispatcher with an empty one.
    static void ClearEvent();

    // Sending
    /// Calls the listeners of `name` with `args`. Listeners added or removed meanwhile take
    /// effect from the next send; an exception from a listener ends the delivery and propagates.
    static void SendMessage(std::string_view name, const ObjectArray& args);
    /// As above; a null `args` means the listeners receive no array.
    static void SendMessage(std::string_view name, const ObjectArray* args);
    /// Sends without an argument array.
    static void SendMessage(std::string_view name);
    /// Calls the listeners with a copy of `args` that has `name` appended; a null `args` counts as empty.
    static void SendMessageGetKey(std::string_view name, const ObjectArray* args);
    static void SendMessageGetKey(std::string_view name, const ObjectArray& args);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    /// Current list of `name`, or null. A send holds its own reference to the list, so the list
    /// outlives a removal of its name or a ClearEvent during that send.
    std::shared_ptr<EventListenerList> Find(std::string_view name) const;

    /// Only names with at least one listener have a list.
    std::unordered_map<std::string, std::shared_ptr<EventListenerList>, NameHash, std::equal_to<>> m_events;
};

} // namespace GameFramework
