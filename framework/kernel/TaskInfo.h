#pragma once

#include "framework/kernel/TaskStatus.h"

#include <string>
#include <utility>

namespace GameFramework {

/// What a task listing shows of one task of a task pool.
class TaskInfo {
public:
    TaskInfo(int serialId, int priority, TaskStatus status, std::string description)
        : m_serialId(serialId), m_priority(priority), m_status(status), m_description(std::move(description)) {}

    int SerialId() const { return m_serialId; }
    int Priority() const { return m_priority; }
    TaskStatus Status() const { return m_status; }
    /// The task's text; empty when it has none.
    const std::string& Description() const { return m_description; }

private:
    int m_serialId;
    int m_priority;
    TaskStatus m_status;
    std::string m_description;
};

} // namespace GameFramework
