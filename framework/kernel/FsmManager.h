#pragma once

#include "framework/kernel/Fsm.h"
#include "framework/kernel/FsmBase.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/IFsm.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/kernel/TypeFullName.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Framework module of the state machines: creates, finds, ticks and destroys machines, each
/// under its full name (owner type's full name, plus "." and the machine's name when it has
/// one). Pointers it hands out stay valid until the machine is destroyed.
class FsmManager : public GameFrameModule {
    ENGINE_TYPE("GameFramework.FsmManager")

public:
    // Module
    int Priority() const override { return ModulePriority::FsmPriority; }
    void Init(const ObjectArray& args) override;
    void Start() override {}
    /// Ticks every machine that is not destroyed, in creation order. Machines created during
    /// the pass are first ticked in the next one.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    /// Shuts every machine down and forgets them all.
    void Shutdown() override;

    // Lookup
    /// Number of machines.
    int Count() const { return static_cast<int>(m_fsmList.size()); }
    /// Whether a machine for owner type T with that name ("" for none) exists.
    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return m_fsms.contains(FullNameOf<T>(name));
    }
    /// The machine for owner type T with that name, or null.
    template <class T>
    IFsm<T>* GetFsm(std::string_view name = {}) const {
        return dynamic_cast<IFsm<T>*>(Find(FullNameOf<T>(name)));
    }
    /// Every machine, in creation order.
    std::vector<FsmBase*> GetAllFsms() const;

    // Creation and destruction
    /// A new stopped machine without a name; see the named form.
    template <class T>
    IFsm<T>* CreateFsm(T* owner, const typename Fsm<T>::StateList& states) {
        return CreateFsm<T>(std::string_view{}, owner, states);
    }
    /// A new stopped machine named `name` for `owner`, with `states` (one per class, each
    /// initialised as it is added). Throws when the full name is taken, or for a missing
    /// owner or bad states.
    template <class T>
    IFsm<T>* CreateFsm(std::string_view name, T* owner, const typename Fsm<T>::StateList& states) {
        std::string fullName = FullNameOf<T>(name);
        if (m_fsms.contains(fullName)) throw GameFrameworkException("Already exist FSM '" + fullName + "'.");
        std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(std::string(name), owner, states);
        Add(std::move(fullName), fsm);
        return fsm.get();
    }
    /// Shuts down and forgets the machine for owner type T with that name; false when none.
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return InternalDestroyFsm(FullNameOf<T>(name));
    }
    /// As above for a machine in hand; a null one throws "FSM is invalid.".
    template <class T>
    bool DestroyFsm(IFsm<T>* fsm) {
        if (!fsm) throw GameFrameworkException("FSM is invalid.");
        return DestroyFsm<T>(fsm->Name());
    }
    bool DestroyFsm(FsmBase* fsm);

private:
    template <class T>
    static std::string FullNameOf(std::string_view name) {
        std::string fullName = TypeFullName<T>();
        if (!name.empty()) {
            fullName += '.';
            fullName += name;
        }
        return fullName;
    }
    FsmBase* Find(const std::string& fullName) const;
    void Add(std::string fullName, std::shared_ptr<FsmBase> fsm);
    bool InternalDestroyFsm(const std::string& fullName);

    std::map<std::string, std::shared_ptr<FsmBase>, std::less<>> m_fsms;
    std::vector<std::shared_ptr<FsmBase>> m_fsmList;  ///< in creation order
};

} // namespace GameFramework
