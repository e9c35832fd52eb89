/*
 * Drives the logic module through registration, initialisation, ticking and shutdown, and compares
 * the calls it makes on its controllers with the expected ones. Two controllers append to one
 * shared vector of strings, so a single comparison shows both which calls happened and their order
 * across controllers. Warnings and log lines are counted through the capture that comes with the
 * base fixture. A last test, outside the fixture, checks that the singleton base hands out one
 * object per class.
 */
#include "framework/kernel/GameFrameEntry.h"
#include "framework/startup/MineGameLogicModule.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using frameworktest::FrameworkTest;

/// A controller that writes its calls into a shared journal.
class JournalControl : public IControl {
public:
    // The journal is borrowed, so it has to outlive the controller.
    JournalControl(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}
    bool ActiveUpdate() const override { return m_active; }
    void ActiveUpdate(bool value) override { m_active = value; }
    void OnInit() override { m_journal->push_back(m_name + ".init"); }
    void Updata(float, float) override { m_journal->push_back(m_name + ".tick"); }
    void OnDispose() override { m_journal->push_back(m_name + ".dispose"); }

private:
    std::string m_name;
    std::vector<std::string>* m_journal;
    bool m_active = true;
};

class LogicModuleTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        module = GameFrameEntry::GetModule<MineGameLogicModule>();
        GameFrameEntry::Initialize(module, nullptr);
    }

    MineGameLogicModule* module = nullptr;
    // Declared before a and b, which take its address. Members are destroyed in reverse order, so
    // the journal also goes after them.
    std::vector<std::string> calls;
    // Members, so they outlive the module host's shutdown in TearDown.
    JournalControl a{"a", &calls};
    JournalControl b{"b", &calls};
};

TEST_F(LogicModuleTest, RegisteredTwiceKeepsOneEntryAndWarnsOnce) {
    module->RegisterLogicCtr(&a, false);
    module->RegisterLogicCtr(&a, false);
    EXPECT_EQ(module->Controls().size(), 1u);
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "逻辑控制类[JournalControl]已经被注册"), 1);
}

TEST_F(LogicModuleTest, TicksInRegistrationOrderWhateverActiveUpdateSays) {
    module->RegisterLogicCtr(&b, false);
    module->RegisterLogicCtr(&a, false);
    // With its flag off, b is still expected to tick, and ahead of a: the module neither filters
    // by the flag nor sorts by name.
    b.ActiveUpdate(false);
    module->Update(0.1f, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.tick", "a.tick"}));
}

TEST_F(LogicModuleTest, InitNowThenInitCtrlInitialisesTwice) {
    module->RegisterLogicCtr(&a, true);
    module->InitCtrl(true);
    // One init comes from registering with true, the other from InitCtrl(true), so a controller's
    // OnInit can run more than once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.init", "a.init"}));
}

TEST_F(LogicModuleTest, FastModeSkipsInitAndSaysSo) {
    module->RegisterLogicCtr(&a, false);
    module->InitCtrl(false);
    module->Update(0.1f, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.tick"}));
    EXPECT_EQ(capture->Count("框架急速模式启动"), 1);
}

TEST_F(LogicModuleTest, ShutdownDisposesInOrderAndEmptiesTheList) {
    module->RegisterLogicCtr(&a, false);
    module->RegisterLogicCtr(&b, false);
    module->Shutdown();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.dispose", "b.dispose"}));
    EXPECT_TRUE(module->Controls().empty());
    // Reads true although this test never calls InitCtrl and the list is already empty.
    EXPECT_TRUE(module->isInit);
}

TEST(ControlBase, SingleInstancePerClass) {
    struct Counter : ControlBase<Counter> {
        void OnInit() override {}
        void Updata(float, float) override {}
        void OnDispose() override {}
        int value = 0;
    };
    Counter* first = Counter::I();
    ASSERT_NE(first, nullptr);
    first->value = 3;
    EXPECT_EQ(Counter::I(), first);
    // The value written through the first pointer is read back through a fresh call.
    EXPECT_EQ(Counter::I()->value, 3);
}

} // namespace
