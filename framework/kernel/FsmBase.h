#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace GameFramework {

/// Base of every state machine, whatever its owner type: what the manager and the debugging
/// pages see. Machines are always held by shared pointers (the manager owns them), so a
/// machine destroyed from inside one of its own callbacks lives until that call returns.
class FsmBase : public std::enable_shared_from_this<FsmBase> {
public:
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    /// The name given at creation ("" when none).
    virtual const std::string& Name() const = 0;
    /// Key in the manager: the owner type's full name, then "." and the name unless it is empty.
    virtual const std::string& FullName() const = 0;
    /// The owner's C++ type.
    virtual std::type_index OwnerType() const = 0;
    /// Number of states.
    virtual int FsmStateCount() const = 0;
    /// A current state exists.
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    /// Full class name of the current state; empty when there is none.
    virtual std::string CurrentStateName() const = 0;
    /// Scaled seconds spent in the current state.
    virtual float CurrentStateTime() const = 0;
    /// One tick: scaled and real seconds of the frame.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Leaves the current state, destroys every state and the data; the machine stays destroyed.
    virtual void Shutdown() = 0;

protected:
    FsmBase() = default;
};

} // namespace GameFramework
