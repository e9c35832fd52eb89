/*
 * Runs a state machine whose states are filed by full class name; starting or changing state looks
 * a name up, swaps the current state and calls its hooks. Create checks and initialises the
 * states, Start enters one, and Update and FireEvent forward to whichever is current. A state
 * moves on through its own ChangeState, which reaches the private one here. Since a hook may
 * change the state or shut the machine down, the calls that run hooks of the current state first
 * take shared pointers to machine and state.
 */
#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/FsmBase.h"
#include "framework/kernel/FsmState.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/IFsm.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/kernel/Variable.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace GameFramework {

/// The state machine of an owner of type T: at most one current state, which it enters, ticks
/// and leaves; named data; events forwarded to the current state. It starts stopped, changes
/// state only from inside (states call `FsmState::ChangeState`) and ends with `Shutdown`.
/// Usually created and ticked by `FsmManager`. Failures throw `GameFrameworkException`.
template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
public:
    /// States handed to a new machine, which keeps them.
    using StateList = std::vector<std::shared_ptr<FsmState<T>>>;

    /// A stopped machine named `name` for `owner` (not owned), with one state per class of
    /// `states`; each state's `OnInit` runs as it is added, in array order.
    static std::shared_ptr<Fsm> Create(std::string name, T* owner, const StateList& states) {
        if (!owner) throw GameFrameworkException("FSM owner is invalid.");
        if (states.empty()) throw GameFrameworkException("FSM states is invalid.");
        // The constructor is private, so make_shared could not reach it; handing the object to a
        // shared_ptr is also what makes weak_from_this work later.
        std::shared_ptr<Fsm> fsm(new Fsm(std::move(name), owner));
        for (const auto& state : states) {
            if (!state) throw GameFrameworkException("FSM states is invalid.");
            std::string stateName = TypeFullName(*state);
            // The class name is the look-up key, so two objects of one class cannot share a
            // machine.
            if (fsm->FindState(stateName))
                throw GameFrameworkException("FSM '" + fsm->m_fullName + "' state '" + stateName + "' is already exist.");
            // Filed before OnInit runs, so the hook can already find its own state and the earlier
            // ones, but not those later in the array.
            fsm->states.emplace_back(std::move(stateName), state);
            state->OnInit(fsm.get());
        }
        return fsm;
    }

    // Identity
    const std::string& Name() const override { return m_name; }
    const std::string& FullName() const override { return m_fullName; }
    T* Owner() const override { return owner; }
    std::type_index OwnerType() const override { return typeid(T); }

    // States
    int FsmStateCount() const override { return static_cast<int>(states.size()); }
    bool IsRunning() const override { return currentState != nullptr; }
    bool IsDestroyed() const override { return isDestroyed; }
    FsmState<T>* CurrentState() const override { return currentState.get(); }
    std::string CurrentStateName() const override { return currentState ? TypeFullName(*currentState) : std::string(); }
    float CurrentStateTime() const override { return currentStateTime; }

    using IFsm<T>::Start;
    void Start(std::string_view stateType) override {
        if (currentState) throw GameFrameworkException("FSM is running, can not start again.");
        std::shared_ptr<FsmState<T>> state = FindState(stateType);
        // Shutdown empties the list, so a destroyed machine ends up here for every name and cannot
        // be started again.
        if (!state)
            throw GameFrameworkException("FSM '" + m_fullName + "' can not start state '" + std::string(stateType) +
                                         "' which is not exist.");
        auto self = weak_from_this().lock();
        currentStateTime = 0.0f;
        // Set before OnEnter because ChangeState demands a current state; this lets the hook move
        // on to another state at once.
        currentState = state;
        state->OnEnter(this);
    }
    using IFsm<T>::HasState;
    bool HasState(std::string_view stateType) const override { return FindState(stateType) != nullptr; }
    using IFsm<T>::GetState;
    FsmState<T>* GetState(std::string_view stateType) const override { return FindState(stateType).get(); }

    // Events
    void FireEvent(const Any& sender, int eventId) override { FireEvent(sender, eventId, Any()); }
    void FireEvent(const Any& sender, int eventId, const Any& userData) override {
        if (!currentState) throw GameFrameworkException("Current state is invalid.");
        auto self = weak_from_this().lock();
        // A handler may change the state; the local copy keeps the receiving state alive until its
        // delivery ends, and the new state does not get this event.
        std::shared_ptr<FsmState<T>> state = currentState;
        state->OnEvent(this, sender, eventId, userData);
    }

    // Named data
    bool HasData(std::string_view name) const override { return datas.contains(CheckDataName(name)); }
    using IFsm<T>::GetData;
    std::shared_ptr<Variable> GetData(std::string_view name) const override {
        auto it = datas.find(CheckDataName(name));
        return it == datas.end() ? nullptr : it->second;
    }
    using IFsm<T>::SetData;
    // Replaces an earlier value of the same name. A null variable is stored too: HasData is then
    // true while GetData returns null.
    void SetData(std::string_view name, std::shared_ptr<Variable> data) override {
        datas.insert_or_assign(std::string(CheckDataName(name)), std::move(data));
    }
    bool RemoveData(std::string_view name) override {
        auto it = datas.find(CheckDataName(name));
        if (it == datas.end()) return false;
        datas.erase(it);
        return true;
    }

    // Ticking and ending
    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!currentState) return;
        auto self = weak_from_this().lock();
        std::shared_ptr<FsmState<T>> state = currentState;
        // Added before the hook, so after entering a state at 0 a first tick of 0.02 already reads
        // 0.02 in OnUpdate. If that hook changes the state, the time returns to 0 and the new
        // state is first ticked by the next Update.
        currentStateTime += elapseSeconds;
        state->OnUpdate(this, elapseSeconds, realElapseSeconds);
    }
    void Shutdown() override {
        // A hook that destroys its machine again (through the manager) must not leave twice.
        if (isDestroyed || m_shuttingDown) return;
        m_shuttingDown = true;
        auto self = weak_from_this().lock();
        // The state is still current while OnLeave runs, so the hook can read its name and time;
        // both are reset only afterwards.
        if (std::shared_ptr<FsmState<T>> state = currentState) {
            state->OnLeave(this, true);
            currentState.reset();
            currentStateTime = 0.0f;
        }
        const auto all = states;
        for (const auto& entry : all) entry.second->OnDestroy(this);
        states.clear();
        datas.clear();
        // An OnDestroy hook can still call Start, since the states are filed until after the loop;
        // without this second reset such a state would stay current on a destroyed machine.
        currentState.reset();
        isDestroyed = true;
        m_shuttingDown = false;
    }

private:
    friend class FsmState<T>;

    // For an owner type with full name "Game.Role", the name "Move" gives "Game.Role.Move" and an
    // empty name gives "Game.Role". FsmManager builds its keys by the same rule and destroys by
    // FullName, so the two must stay alike.
    Fsm(std::string name, T* owner_)
        : m_name(std::move(name)),
          m_fullName(m_name.empty() ? TypeFullName<T>() : TypeFullName<T>() + "." + m_name),
          owner(owner_) {}

    template <class S>
    void ChangeState() {
        ChangeState(TypeFullName<S>());
    }
    // The target is looked up before anything is left, so an unknown name throws with the current
    // state untouched. Naming the current state's own class is allowed: it is left and entered
    // again, with its time back at 0.
    void ChangeState(std::string_view stateType) {
        if (!currentState) throw GameFrameworkException("Current state is invalid.");
        std::shared_ptr<FsmState<T>> next = FindState(stateType);
        if (!next)
            throw GameFrameworkException("FSM '" + m_fullName + "' can not change state to '" + std::string(stateType) +
                                         "' which is not exist.");
        auto self = weak_from_this().lock();
        std::shared_ptr<FsmState<T>> previous = currentState;
        previous->OnLeave(this, false);
        // OnLeave may have shut the machine down; going on would enter a state of a destroyed
        // machine and make it count as running.
        if (isDestroyed || m_shuttingDown) return;
        currentStateTime = 0.0f;
        currentState = next;
        next->OnEnter(this);
    }

    std::shared_ptr<FsmState<T>> FindState(std::string_view stateType) const {
        auto it = std::find_if(states.begin(), states.end(), [&](const auto& entry) { return entry.first == stateType; });
        return it == states.end() ? nullptr : it->second;
    }
    static std::string_view CheckDataName(std::string_view name) {
        if (name.empty()) throw GameFrameworkException("Data name is invalid.");
        return name;
    }

    std::string m_name;
    std::string m_fullName;
    T* owner;
    /// (class full name, state) in the order the states were given.
    std::vector<std::pair<std::string, std::shared_ptr<FsmState<T>>>> states;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<Variable>, std::less<>> datas;
    std::shared_ptr<FsmState<T>> currentState;
    float currentStateTime = 0.0f;
    bool isDestroyed = false;
    bool m_shuttingDown = false;  ///< inside Shutdown
};

/// The machine for owner type T under its descriptive name.
template <class T>
using GenericFsm = Fsm<T>;

} // namespace GameFramework
