/*
 * Drives a TaskPool with tasks that count their clears and agents that record each pool call in a
 * shared journal. A task added to the pool waits by priority until Update offers it to a free
 * agent, whose scripted answer decides whether the task keeps running, goes back to waiting or is
 * finished and cleared. Tests then compare the journal, the listing and the agent counts, so they
 * pin down the order of the pool's calls as well as the result. The fixture owns journal and pool,
 * and later groups cover removal, shutdown, calls back into the pool and the retirement of agents
 * that stay idle.
 */
#include "framework/kernel/TaskPool.h"

#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "framework/kernel/GameFrameworkException.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using Journal = std::vector<std::string>;

/// A task with a name for listings that counts the pool's clears.
class NamedTask : public TaskBase {
public:
    // Init runs in the constructor, so the serial id and priority are in place before the task is
    // queued.
    NamedTask(std::string name, int serialId, int priority) : name(std::move(name)) { Init(serialId, priority, nullptr); }
    std::string Description() const override { return name; }
    // The tests read the count as "the pool is finished with this task": 0 while it waits or runs,
    // exactly 1 afterwards.
    void Clear() override {
        TaskBase::Clear();
        ++clears;
    }

    std::string name;
    int clears = 0;
};

/// An agent that writes "<agent>.<call>[:task]" into a journal and answers Start from a script
/// (CanResume once the script is used up).
class ScriptedAgent : public ITaskAgent<NamedTask> {
public:
    // The journal is kept by reference and shared by several agents, which records the order of
    // calls across them; it must outlive the agent.
    ScriptedAgent(std::string name, Journal& journal) : name(std::move(name)), m_journal(journal) {}

    // Used from the front, one answer for each Start.
    std::deque<StartTaskStatus> answers;
    std::function<void(NamedTask&)> onStart;   ///< runs inside Start, before the answer
    std::function<void(NamedTask&)> onUpdate;  ///< runs inside Update
    std::string name;

    // The agent only stores this value; the pool does the ageing through the getter and setter.
    float FreeWaitTimes() const override { return m_freeWaitTimes; }
    void SetFreeWaitTimes(float seconds) override { m_freeWaitTimes = seconds; }
    NamedTask* Task() const override { return m_task.get(); }
    void Initialize() override { Note("init"); }
    StartTaskStatus Start(std::shared_ptr<NamedTask> task) override {
        // Stored first, because the journal entry and the hook below both use it.
        m_task = std::move(task);
        Note("start:" + m_task->name);
        if (onStart) onStart(*m_task);
        // Nothing from here on touches m_task, since the hook may have called back into the pool.
        if (answers.empty()) return StartTaskStatus::CanResume;
        const StartTaskStatus answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Update(float, float) override {
        Note("update:" + m_task->name);
        if (onUpdate) onUpdate(*m_task);
    }
    // Gives up the task, so Task() returns null until the next Start.
    void Reset() override {
        Note("reset");
        m_task.reset();
    }
    void Shutdown() override { Note("shutdown"); }

private:
    void Note(const std::string& call) { m_journal.push_back(name + "." + call); }
    Journal& m_journal;
    std::shared_ptr<NamedTask> m_task;
    float m_freeWaitTimes = 0.0f;
};

class TaskPoolTest : public ::testing::Test {
protected:
    // Joining the pool writes "<name>.init", which is why many tests clear the journal after their
    // setup. The returned pointer lets a test script the agent later.
    std::shared_ptr<ScriptedAgent> AddAgent(const std::string& name) {
        auto agent = std::make_shared<ScriptedAgent>(name, journal);
        pool.AddAgent(agent);
        return agent;
    }
    // The returned pointer keeps the task alive after the pool drops it, so its clears can still
    // be read.
    std::shared_ptr<NamedTask> AddTask(const std::string& name, int serialId, int priority = 0) {
        auto task = std::make_shared<NamedTask>(name, serialId, priority);
        pool.AddTask(task);
        return task;
    }
    /// Descriptions of the listed tasks, each with its status letter (T)odo, (D)oing, do(N)e.
    std::vector<std::string> Listing() const {
        std::vector<std::string> out;
        // The pool lists running tasks before waiting ones, and the expected listings rely on that
        // order.
        for (const auto& info : pool.GetAllTaskInfos()) {
            const char* status = info.Status() == TaskStatus::Todo ? "T" : info.Status() == TaskStatus::Doing ? "D" : "N";
            out.push_back(info.Description() + ":" + status);
        }
        return out;
    }

    // Declared before the pool, so it is destroyed after it: the agents the pool holds refer to
    // this journal.
    Journal journal;
    TaskPool<NamedTask> pool;
};

TEST_F(TaskPoolTest, UsageTasksRunOnAgentsAndAreClearedWhenDone) {
    auto agent = AddAgent("w");
    auto download = AddTask("download", 1);

    pool.Update(0.1f, 0.1f);
    download->SetDone(true);
    // The finished task is collected instead of ticked, so the journal shows a reset and no
    // update.
    pool.Update(0.1f, 0.1f);

    EXPECT_EQ(journal, (Journal{"w.init", "w.start:download", "w.reset"}));
    EXPECT_EQ(download->clears, 1);
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
}

TEST_F(TaskPoolTest, HigherPrioritiesWaitInFrontAndEqualOnesKeepTheirOrder) {
    AddTask("A", 1, 0);
    AddTask("B", 2, 5);
    AddTask("C", 3, 5);
    AddTask("D", 4, 3);

    // Priorities 5, 5, 3, 0: B stays ahead of C because it was added earlier, and A goes last
    // although it came first.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"B:T", "C:T", "D:T", "A:T"}));
    EXPECT_EQ(pool.WaitingTaskCount(), 4);
}

TEST_F(TaskPoolTest, OneUpdateStartsAsManyTasksAsThereAreFreeAgents) {
    AddAgent("w1");
    AddAgent("w2");
    AddTask("A", 1);
    AddTask("B", 2);
    AddTask("C", 3);
    // Drops the init entries so that only the calls made by Update are compared.
    journal.clear();

    pool.Update(0.1f, 0.1f);

    // Free agents are used in the order they joined; the third task keeps waiting.
    EXPECT_EQ(journal, (Journal{"w1.start:A", "w2.start:B"}));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A:D", "B:D", "C:T"}));
    EXPECT_EQ(pool.WorkingAgentCount(), 2);
    EXPECT_EQ(pool.FreeAgentCount(), 0);
    EXPECT_EQ(pool.TotalAgentCount(), 2);
}

/// One start answer and what becomes of the task and its agent.
struct StartCase {
    const char* name;
    StartTaskStatus answer;
    // Expected after a single Update: waiting tasks, working agents, free agents, and clears of
    // the one task.
    int waiting, working, free, clears;
};

class TaskPoolStart : public TaskPoolTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TaskPoolStart, AnswerDecidesWhereTaskAndAgentGo) {
    auto agent = AddAgent("w");
    agent->answers = {GetParam().answer};
    auto task = AddTask("A", 1);
    journal.clear();

    pool.Update(0.1f, 0.1f);

    EXPECT_EQ(pool.WaitingTaskCount(), GetParam().waiting);
    EXPECT_EQ(pool.WorkingAgentCount(), GetParam().working);
    EXPECT_EQ(pool.FreeAgentCount(), GetParam().free);
    EXPECT_EQ(task->clears, GetParam().clears);
    // The agent keeps its task only in the case with a working agent; the others end with a reset,
    // including the one where the task goes on waiting.
    EXPECT_EQ(journal.back(), GetParam().working ? "w.start:A" : "w.reset");
}

// HasToWait is the only answer that leaves the task queued, and uncleared. A value outside the
// enumeration is handled like an error: the task is cleared and the agent is free again. The row
// names become the test names.
INSTANTIATE_TEST_SUITE_P(TaskPool, TaskPoolStart,
                         ::testing::Values(StartCase{"Done", StartTaskStatus::Done, 0, 0, 1, 1},
                                           StartCase{"CanResume", StartTaskStatus::CanResume, 0, 1, 0, 0},
                                           StartCase{"HasToWait", StartTaskStatus::HasToWait, 1, 0, 1, 0},
                                           StartCase{"UnknownError", StartTaskStatus::UnknownError, 0, 0, 1, 1},
                                           StartCase{"OutOfRange", static_cast<StartTaskStatus>(9), 0, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(TaskPoolTest, AgentThatHasToWaitGoesToTheBackAndTheNextTaskTriesTheNextAgent) {
    auto w1 = AddAgent("w1");
    auto w2 = AddAgent("w2");
    w1->answers = {StartTaskStatus::HasToWait};
    AddTask("A", 1);
    AddTask("B", 2);
    AddTask("C", 3);
    journal.clear();

    pool.Update(0.1f, 0.1f);

    // w1 puts A off and moves behind w2, so B goes to w2 and C to w1. A is not offered again
    // within the same Update.
    EXPECT_EQ(journal, (Journal{"w1.start:A", "w1.reset", "w2.start:B", "w1.start:C"}));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"B:D", "C:D", "A:T"}));
}

TEST_F(TaskPoolTest, FinishedTaskFreesItsAgentBeforeWaitingTasksStart) {
    AddAgent("w");
    auto first = AddTask("A", 1);
    pool.Update(0.1f, 0.1f);
    AddTask("B", 2);
    first->SetDone(true);
    // Marking a task done only changes its status; it holds its agent until the next Update.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A:N", "B:T"}));
    journal.clear();

    pool.Update(0.1f, 0.1f);

    // With one agent, B can start in this Update only if the finished task is collected first.
    EXPECT_EQ(journal, (Journal{"w.reset", "w.start:B"}));
    EXPECT_EQ(first->clears, 1);
}

TEST_F(TaskPoolTest, WorkingAgentsAreTickedWithTheFrameTimes) {
    auto agent = AddAgent("w");
    AddTask("A", 1);
    // This call only starts the task; the ticks begin with the next Update, one for each call.
    pool.Update(0.1f, 0.1f);
    journal.clear();

    pool.Update(0.1f, 0.1f);
    pool.Update(0.1f, 0.1f);

    EXPECT_EQ(journal, (Journal{"w.update:A", "w.update:A"}));
}

// ---- Removing and re-prioritising ----------------------------------------------------------

TEST_F(TaskPoolTest, RemovingARunningTaskResetsItsAgentAtOnce) {
    AddAgent("w");
    auto task = AddTask("A", 7);
    pool.Update(0.1f, 0.1f);
    journal.clear();

    // No Update follows, so the reset seen below happened inside RemoveTask itself.
    EXPECT_TRUE(pool.RemoveTask(7));

    EXPECT_EQ(journal, (Journal{"w.reset"}));
    EXPECT_EQ(task->clears, 1);
    EXPECT_FALSE(pool.HaveDownTask(7));
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    EXPECT_EQ(pool.WorkingAgentCount(), 0);
}

TEST_F(TaskPoolTest, RemovingTakesTheWaitingTaskFirstAndUnknownIdsAnswerFalse) {
    AddAgent("w");
    auto running = AddTask("running", 4);
    pool.Update(0.1f, 0.1f);
    // Deliberately reuses serial id 4 while the first task is running, so the removal has to
    // choose between the two.
    auto waiting = AddTask("waiting", 4);

    EXPECT_TRUE(pool.HaveDownTask(4));
    EXPECT_TRUE(pool.RemoveTask(4));
    EXPECT_EQ(waiting->clears, 1);
    EXPECT_EQ(running->clears, 0);
    EXPECT_FALSE(pool.RemoveTask(99));
    EXPECT_FALSE(pool.HaveDownTask(99));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"running:D"}));
}

TEST_F(TaskPoolTest, RemoveAllTasksClearsEveryTaskAndFreesEveryAgent) {
    AddAgent("w");
    auto running = AddTask("A", 1);
    pool.Update(0.1f, 0.1f);
    // One running and one waiting task, so that both kinds must be cleared.
    auto waiting = AddTask("B", 2);

    pool.RemoveAllTasks();

    EXPECT_EQ(running->clears, 1);
    EXPECT_EQ(waiting->clears, 1);
    EXPECT_TRUE(pool.GetAllTaskInfos().empty());
    EXPECT_EQ(pool.FreeAgentCount(), 1);
}

TEST_F(TaskPoolTest, ChangedPriorityRequeuesAndTheSamePriorityChangesNothing) {
    AddTask("A", 1, 5);
    AddTask("B", 2, 5);
    AddTask("C", 3, 1);

    // Setting the same value must not requeue: A would otherwise end up behind B.
    pool.ChangeTaskPriority(1, 5);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A:T", "B:T", "C:T"}));
    pool.ChangeTaskPriority(3, 9);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"C:T", "A:T", "B:T"}));
    // Lowered from 9 to 5, C joins the equal priorities at their end, as a newly added task would.
    pool.ChangeTaskPriority(3, 5);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A:T", "B:T", "C:T"})) << "behind the equal priorities";
    // An unknown id is ignored without an exception.
    pool.ChangeTaskPriority(42, 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 3);
}

TEST_F(TaskPoolTest, RunningTasksKeepTheirPriority) {
    AddAgent("w");
    auto task = AddTask("A", 1, 2);
    pool.Update(0.1f, 0.1f);

    // The task has already started, so the request has no effect on it.
    pool.ChangeTaskPriority(1, 8);

    EXPECT_EQ(task->Priority(), 2);
}

// ---- Agents coming and going ---------------------------------------------------------------

TEST_F(TaskPoolTest, ShutdownRemovesTheTasksThenShutsEveryAgentDown) {
    AddAgent("w1");
    AddAgent("w2");
    auto task = AddTask("A", 1);
    pool.Update(0.1f, 0.1f);
    journal.clear();

    pool.Shutdown();

    // Removing the running task first frees w1, which lines up behind the idle w2; that is why w2
    // is shut down before it.
    EXPECT_EQ(journal, (Journal{"w1.reset", "w2.shutdown", "w1.shutdown"}));
    EXPECT_EQ(task->clears, 1);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
}

TEST_F(TaskPoolTest, PausedPoolKeepsEverything) {
    auto agent = AddAgent("w");
    AddTask("A", 1);
    pool.SetPaused(true);
    journal.clear();

    // 10 * 100 s = 1000 s, far beyond the 300 s idle limit, so an agent that aged during the pause
    // would be gone.
    for (int i = 0; i < 10; ++i) pool.Update(100.0f, 100.0f);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(agent->FreeWaitTimes(), 0.0f);
    EXPECT_EQ(pool.WaitingTaskCount(), 1);
}

TEST_F(TaskPoolTest, RefusedInputLeavesThePoolAsItWas) {
    auto agent = AddAgent("w");
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    try {
        pool.AddAgent(nullptr);
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Task agent is invalid.");
    }
    EXPECT_THROW(pool.AddAgent(agent), GameFrameworkException) << "an agent joins once";
    EXPECT_THROW(pool.AddTask(nullptr), GameFrameworkException);
    EXPECT_EQ(pool.TotalAgentCount(), 1);
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
    EXPECT_TRUE(pool.GetAllTaskInfos().empty());
}

TEST_F(TaskPoolTest, AgentsMayCallBackIntoThePoolFromTheirHooks) {
    auto w1 = AddAgent("w1");
    auto w2 = AddAgent("w2");
    // w1 fails at once and its owner gives up on that id and queues a retry; w2 removes its
    // own task while ticking.
    w1->answers = {StartTaskStatus::UnknownError};
    std::shared_ptr<NamedTask> retry;
    w1->onStart = [&](NamedTask& task) {
        // The retry may be started by this same agent; without this test the hook would remove it
        // as well and queue yet another.
        if (task.name != "A") return;
        // Removes the task while its Start is still running. The error answer that follows must
        // not clear it a second time.
        pool.RemoveTask(task.SerialId());
        retry = AddTask("A2", 3);
    };
    // The removal happens while the pool is ticking this very agent, so its pass over the working
    // agents must survive the change.
    w2->onUpdate = [&](NamedTask& task) { pool.RemoveTask(task.SerialId()); };
    auto a = AddTask("A", 1);
    auto b = AddTask("B", 2);

    pool.Update(0.1f, 0.1f);
    pool.Update(0.1f, 0.1f);

    EXPECT_EQ(a->clears, 1) << "cleared once, by the removal";
    EXPECT_EQ(b->clears, 1);
    // Only the retry is left, and it is running.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A2:D"}));
    EXPECT_EQ(pool.TotalAgentCount(), 2);
}

// ---- Idle agents on the engine clock -------------------------------------------------------

/// Frames of `frameSeconds` real time under a time scale, and when the idle agent must go.
struct IdleCase {
    const char* name;
    float timeScale;
    float frameSeconds;
    int framesToRetire;  ///< the first frame at which 300 s of scaled time are reached
};

class TaskPoolIdle : public TaskPoolTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(TaskPoolIdle, FreeAgentIsShutDownAfter300ScaledSeconds) {
    engine::Player player;
    engine::Time::SetTimeScale(GetParam().timeScale);
    // Added first, so it takes the single task and the other agent stays free.
    auto busy = AddAgent("busy");
    auto idle = AddAgent("idle");
    AddTask("long", 1);
    auto frame = [&] {
        // The clock moves first, so that the pool receives the scaled time of this same frame.
        player.Step(GetParam().frameSeconds);
        pool.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    };
    // Stops one frame short: in the first case 1199 * 0.25 s = 299.75 s.
    for (int i = 1; i < GetParam().framesToRetire; ++i) frame();
    EXPECT_EQ(pool.TotalAgentCount(), 2);
    EXPECT_LT(idle->FreeWaitTimes(), 300.0f);
    EXPECT_EQ(busy->FreeWaitTimes(), 0.0f) << "a working agent does not age";

    // The frame that reaches exactly 300 s, which is already enough to retire the agent.
    frame();

    EXPECT_EQ(journal.back(), "idle.shutdown");
    EXPECT_EQ(pool.FreeAgentCount(), 0);
    EXPECT_EQ(pool.TotalAgentCount(), 1);
}

// Frames needed are 300 / (frame * scale): 300 / 0.25 = 1200, 300 / (0.25 * 0.5) = 2400, 300 /
// 0.125 = 2400. The steps are powers of two, so the float sums are exact and the limit falls on a
// precise frame.
INSTANTIATE_TEST_SUITE_P(TaskPool, TaskPoolIdle,
                         ::testing::Values(IdleCase{"QuarterSecondFrames", 1.0f, 0.25f, 1200},
                                           IdleCase{"HalfTimeScale", 0.5f, 0.25f, 2400},
                                           IdleCase{"EighthSecondFrames", 1.0f, 0.125f, 2400}),
                         [](const ::testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

TEST_F(TaskPoolTest, AgentBecomingFreeStartsItsIdleTimeAgain) {
    auto agent = AddAgent("w");
    pool.Update(200.0f, 200.0f);
    auto task = AddTask("A", 1);
    // The task starts in this Update before idle time is counted; otherwise 200 + 200 = 400 s
    // would retire the agent.
    pool.Update(200.0f, 200.0f);
    EXPECT_EQ(pool.TotalAgentCount(), 1) << "working, so not aged";

    task->SetDone(true);
    pool.Update(200.0f, 200.0f);
    // The idle time restarted at 0 when the task was collected, and the same Update then added its
    // 200 s.
    EXPECT_EQ(agent->FreeWaitTimes(), 200.0f);
    // 200 + 99 = 299 s, one second below the limit; the next call reaches 300 s and retires the
    // agent.
    pool.Update(99.0f, 99.0f);
    EXPECT_EQ(pool.TotalAgentCount(), 1);
    pool.Update(1.0f, 1.0f);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
}

} // namespace
} // namespace GameFramework
