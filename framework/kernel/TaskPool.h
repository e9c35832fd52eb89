#pragma once

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/ITaskAgent.h"
#include "framework/kernel/StartTaskStatus.h"
#include "framework/kernel/TaskBase.h"
#include "framework/kernel/TaskInfo.h"
#include "framework/kernel/TaskStatus.h"

#include <algorithm>
#include <list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

/// Schedules tasks of type T over a set of agents. The owner adds agents, queues tasks by
/// priority and calls `Update` once per frame with the engine's frame times; the pool hands
/// waiting tasks to free agents in priority order, ticks the working agents, takes agents back
/// when their task is done and shuts down agents that stay idle for `kMaxFreeSeconds` of
/// scaled time. The pool is done with a task (finished, failed at start or removed) when it
/// calls the task's `Clear`. Agents and tasks may call back into the pool from any hook.
/// Main thread only.
template <class T>
class TaskPool {
    static_assert(std::is_base_of_v<TaskBase, T>, "tasks derive from TaskBase");

public:
    using Agent = ITaskAgent<T>;

    /// Scaled seconds after which a free agent is shut down.
    static constexpr float kMaxFreeSeconds = 300.0f;

    // Settings and counts
    /// A limit offered to the owner; the pool does not use it.
    int Capacity() const { return m_capacity; }
    void SetCapacity(int capacity) { m_capacity = capacity; }
    /// While set, Update does nothing.
    bool Paused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    int FreeAgentCount() const { return static_cast<int>(freeAgents.size()); }
    int WorkingAgentCount() const { return static_cast<int>(workingAgents.size()); }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int WaitingTaskCount() const { return static_cast<int>(waitingTasks.size()); }

    // Agents and tasks
    /// Initialises `agent` and adds it at the end of the free agents; an agent can join once.
    void AddAgent(std::shared_ptr<Agent> agent) {
        if (!agent) throw GameFrameworkException("Task agent is invalid.");
        const bool working = std::any_of(workingAgents.begin(), workingAgents.end(),
                                         [&](const auto& entry) { return entry->agent == agent; });
        if (working || IsFree(agent)) throw GameFrameworkException("Task agent is already in the pool.");
        agent->Initialize();
        freeAgents.push_back(std::move(agent));
    }
    /// Queues `task` behind every waiting task of higher or equal priority.
    void AddTask(std::shared_ptr<T> task) {
        if (!task) throw GameFrameworkException("Task is invalid.");
        Enqueue(std::make_shared<Entry>(Entry{std::move(task), nullptr, Where::Waiting}));
    }
    /// Removes the first waiting, else the first running task with that id; false when none.
    bool RemoveTask(int serialId) {
        for (const auto& entry : waitingTasks)
            if (entry->task->SerialId() == serialId) return Drop(entry);
        for (const auto& entry : workingAgents)
            if (entry->task->SerialId() == serialId) return Drop(entry);
        return false;
    }
    /// Clears every waiting and every running task; their agents become free.
    void RemoveAllTasks() {
        const auto waiting = std::exchange(waitingTasks, {});
        for (const auto& entry : waiting) {
            if (entry->where != Where::Waiting) continue;
            entry->where = Where::Gone;
            entry->task->Clear();
        }
        const auto working = std::exchange(workingAgents, {});
        for (const auto& entry : working) {
            if (entry->where == Where::Gone) continue;
            entry->where = Where::Gone;
            std::shared_ptr<Agent> agent = std::move(entry->agent);
            agent->Reset();
            ReleaseAgent(std::move(agent));
            entry->task->Clear();
        }
    }
    /// Re-queues the last waiting task with that id under `priority`; nothing when the
    /// priority is its own or no waiting task has the id.
    void ChangeTaskPriority(int serialId, int priority) {
        auto last = std::find_if(waitingTasks.rbegin(), waitingTasks.rend(),
                                 [&](const auto& entry) { return entry->task->SerialId() == serialId; });
        if (last == waitingTasks.rend() || (*last)->task->Priority() == priority) return;
        std::shared_ptr<Entry> entry = *last;
        waitingTasks.erase(std::next(last).base());
        entry->task->SetPriority(priority);
        Enqueue(std::move(entry));
    }
    /// Whether a running or waiting task has that id.
    bool HaveDownTask(int serialId) const {
        auto hasId = [&](const auto& entry) { return entry->task->SerialId() == serialId; };
        return std::any_of(workingAgents.begin(), workingAgents.end(), hasId) ||
               std::any_of(waitingTasks.begin(), waitingTasks.end(), hasId);
    }
    /// The running tasks in start order, then the waiting tasks in queue order.
    std::vector<TaskInfo> GetAllTaskInfos() const {
        std::vector<TaskInfo> infos;
        for (const auto& entry : workingAgents) {
            const T& task = *entry->task;
            infos.emplace_back(task.SerialId(), task.Priority(), task.Done() ? TaskStatus::Done : TaskStatus::Doing,
                               task.Description());
        }
        for (const auto& entry : waitingTasks) {
            if (entry->where == Where::Starting) continue;  // listed with the running ones
            const T& task = *entry->task;
            infos.emplace_back(task.SerialId(), task.Priority(), TaskStatus::Todo, task.Description());
        }
        return infos;
    }

    // Ticking and ending
    /// Collects finished tasks, starts waiting tasks on free agents, then ages the free agents.
    void Update(float elapseSeconds, float realElapseSeconds) {
        if (m_paused) return;
        UpdateWorking(elapseSeconds, realElapseSeconds);
        StartWaiting();
        RetireIdle(elapseSeconds);
    }
    /// Removes every task, then shuts every free agent down and lets it go.
    void Shutdown() {
        RemoveAllTasks();
        while (!freeAgents.empty()) {
            std::shared_ptr<Agent> agent = std::move(freeAgents.front());
            freeAgents.pop_front();
            agent->Shutdown();
        }
    }

private:
    /// Where a task is. A starting task is still queued while its agent already works.
    enum class Where { Waiting, Starting, Working, Gone };
    struct Entry {
        std::shared_ptr<T> task;
        std::shared_ptr<Agent> agent;  ///< set while starting or working
        Where where;
    };

    void ReleaseAgent(std::shared_ptr<Agent> agent) {
        agent->SetFreeWaitTimes(0.0f);
        freeAgents.push_back(std::move(agent));
    }
    /// Resets the entry's agent, gives it back and takes the entry off the working list.
    void FinishWork(const std::shared_ptr<Entry>& entry) {
        std::shared_ptr<Agent> agent = std::move(entry->agent);
        agent->Reset();
        ReleaseAgent(std::move(agent));
        workingAgents.remove(entry);
    }
    /// Takes a task out of the pool wherever it is and clears it.
    bool Drop(std::shared_ptr<Entry> entry) {
        const Where was = entry->where;
        entry->where = Where::Gone;
        if (was == Where::Waiting || was == Where::Starting) waitingTasks.remove(entry);
        if (was == Where::Starting || was == Where::Working) FinishWork(entry);
        entry->task->Clear();
        return true;
    }
    void Enqueue(std::shared_ptr<Entry> entry) {
        const int priority = entry->task->Priority();
        auto it = std::find_if(waitingTasks.rbegin(), waitingTasks.rend(),
                               [&](const auto& queued) { return queued->task->Priority() >= priority; });
        waitingTasks.insert(it.base(), std::move(entry));
    }

    void UpdateWorking(float elapseSeconds, float realElapseSeconds) {
        const std::vector<std::shared_ptr<Entry>> pass(workingAgents.begin(), workingAgents.end());
        for (const auto& entry : pass) {
            if (entry->where != Where::Working) continue;  // removed by an earlier hook of this pass
            if (entry->task->Done()) {
                entry->where = Where::Gone;
                FinishWork(entry);
                entry->task->Clear();
            } else {
                // Held: the agent may remove its own task meanwhile.
                std::shared_ptr<Agent> agent = entry->agent;
                agent->Update(elapseSeconds, realElapseSeconds);
            }
        }
    }
    void StartWaiting() {
        const std::vector<std::shared_ptr<Entry>> queue(waitingTasks.begin(), waitingTasks.end());
        for (const auto& entry : queue) {
            if (freeAgents.empty()) break;
            if (entry->where != Where::Waiting) continue;
            std::shared_ptr<Agent> agent = std::move(freeAgents.front());
            freeAgents.pop_front();
            entry->agent = agent;
            entry->where = Where::Starting;
            workingAgents.push_back(entry);
            const StartTaskStatus status = agent->Start(entry->task);
            if (entry->where != Where::Starting) continue;  // removed while starting
            switch (status) {
            case StartTaskStatus::CanResume:
                entry->where = Where::Working;
                waitingTasks.remove(entry);
                break;
            case StartTaskStatus::HasToWait:
                entry->where = Where::Waiting;
                FinishWork(entry);
                break;
            case StartTaskStatus::Done:
            case StartTaskStatus::UnknownError:
            default:  // an answer outside the enumeration counts as a failure
                entry->where = Where::Gone;
                FinishWork(entry);
                waitingTasks.remove(entry);
                entry->task->Clear();
                break;
            }
        }
    }
    void RetireIdle(float elapseSeconds) {
        const std::vector<std::shared_ptr<Agent>> idle(freeAgents.begin(), freeAgents.end());
        for (const auto& agent : idle) {
            if (!IsFree(agent)) continue;  // taken by a hook of this pass
            agent->SetFreeWaitTimes(agent->FreeWaitTimes() + elapseSeconds);
            if (agent->FreeWaitTimes() < kMaxFreeSeconds || !IsFree(agent)) continue;
            freeAgents.remove(agent);
            agent->Shutdown();
        }
    }
    bool IsFree(const std::shared_ptr<Agent>& agent) const {
        return std::find(freeAgents.begin(), freeAgents.end(), agent) != freeAgents.end();
    }

    std::list<std::shared_ptr<Agent>> freeAgents;
    std::list<std::shared_ptr<Entry>> workingAgents;
    std::list<std::shared_ptr<Entry>> waitingTasks;  ///< highest priority first, then queue order
    int m_capacity = 20;
    bool m_paused = false;
};

} // namespace GameFramework
