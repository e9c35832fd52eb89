#pragma once

#include "framework/kernel/GameFrameworkEventArgs.h"
#include "framework/kernel/IReference.h"

#include <functional>
#include <string>

namespace GameFramework {

/// Base of the tasks of a task pool: an id unique per owner, a priority (larger runs earlier),
/// a done flag set when the work is finished, and the owner's result notification. The pool
/// calls `Clear` when it is done with a task; derived tasks extend it.
class TaskBase : public IReference {
public:
    /// The owner's notification: the task's serial id and the result.
    using ResultCallBackFunction = std::function<void(int serialId, GameFrameworkEventArgs& e)>;

    ~TaskBase() override = default;

    int SerialId() const { return m_serialId; }
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    bool Done() const { return m_done; }
    void SetDone(bool done) { m_done = done; }
    /// May be empty.
    const ResultCallBackFunction& ResultCallBack() const { return m_resultCallBack; }
    /// Text for task listings; the base has none (empty).
    virtual std::string Description() const { return {}; }

    /// Sets id, priority and notification, and clears the done flag.
    void Init(int serialId, int priority, ResultCallBackFunction resultCallBack);
    /// Back to a new task's values: no notification, id and priority 0, not done.
    void Clear() override;

private:
    int m_serialId = 0;
    int m_priority = 0;
    bool m_done = false;
    ResultCallBackFunction m_resultCallBack;
};

} // namespace GameFramework
