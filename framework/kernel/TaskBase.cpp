/*
 * Fills and empties a task's base state, so one object can serve again after Clear followed by a
 * new Init.
 */
#include "framework/kernel/TaskBase.h"

#include <utility>

namespace GameFramework {

void TaskBase::Init(int serialId, int priority, ResultCallBackFunction resultCallBack) {
    m_serialId = serialId;
    m_priority = priority;
    m_resultCallBack = std::move(resultCallBack);
    m_done = false;
}

void TaskBase::Clear() {
    m_resultCallBack = nullptr;
    m_serialId = 0;
    m_priority = 0;
    m_done = false;
}

} // namespace GameFramework
