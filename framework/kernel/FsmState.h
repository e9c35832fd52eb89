#pragma once

#include "engine/core/Reflectable.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/FsmEventHandler.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/IFsm.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace GameFramework {

template <class T>
class Fsm;

/// Base of every state of a machine whose owner has type T; one state object per class and
/// machine. Each concrete state class declares ENGINE_TYPE("Namespace.Name"): that full name
/// files the state in its machine. The machine owns its states and calls the hooks below.
template <class T>
class FsmState : public engine::Reflectable {
public:
    ~FsmState() override = default;

protected:
    // Lifecycle hooks, called by the machine
    /// Once, while the machine is being created.
    virtual void OnInit(IFsm<T>* /*fsm*/) {}
    /// On becoming the current state.
    virtual void OnEnter(IFsm<T>* /*fsm*/) {}
    /// Every machine tick while current: scaled and real seconds of the frame.
    virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// On stopping to be current; `isShutdown` when the machine is shutting down.
    virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
    /// When the machine is shut down; the base drops every event subscription.
    virtual void OnDestroy(IFsm<T>* /*fsm*/) { eventHandlers.clear(); }

    // Events
    /// Adds `handler` after those already subscribed for `eventId`.
    void SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
        if (!handler) throw GameFrameworkException("Event handler is invalid.");
        eventHandlers[eventId].push_back(std::move(handler));
    }
    /// Removes the last subscription equal to `handler` for `eventId`.
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler) throw GameFrameworkException("Event handler is invalid.");
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end()) return;
        auto& list = it->second;
        auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
    }

    // Moving on
    /// Leaves this state for the state of class S in `fsm`.
    template <class S>
    void ChangeState(IFsm<T>* fsm) {
        detail::CheckStateClass<S, T>();
        MachineOf(fsm)->template ChangeState<S>();
    }
    /// Leaves this state for the state of the class with that full name.
    void ChangeState(IFsm<T>* fsm, std::string_view stateType) { MachineOf(fsm)->ChangeState(stateType); }

    /// Calls the handlers subscribed for `eventId`, in subscription order.
    void OnEvent(IFsm<T>* fsm, const Any& sender, int eventId, const Any& userData) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end() || it->second.empty()) return;
        // A handler may subscribe or unsubscribe; this delivery keeps the list it started with.
        const std::vector<FsmEventHandler<T>> handlers = it->second;
        for (const auto& handler : handlers) handler(fsm, sender, userData);
    }

private:
    friend class Fsm<T>;

    /// Event id -> its handlers in subscription order; an id stays once subscribed.
    std::map<int, std::vector<FsmEventHandler<T>>> eventHandlers;

    static Fsm<T>* MachineOf(IFsm<T>* fsm) {
        auto* machine = dynamic_cast<Fsm<T>*>(fsm);
        if (!machine) throw GameFrameworkException("FSM is invalid.");
        return machine;
    }
};

} // namespace GameFramework

// Fsm<T> completes the state's ChangeState; either header may come first.
#include "framework/kernel/Fsm.h"
