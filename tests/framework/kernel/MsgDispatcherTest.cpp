#include "framework/kernel/MsgDispatcher.h"

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/GlobalEventType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

/// Listener object that writes "<name>.<method>" into a shared journal.
class Recorder {
public:
    Recorder(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void OnFirst(const ObjectArray* args) {
        m_journal.push_back(m_name + ".first");
        last = args ? *args : ObjectArray{};
        receivedNone = args == nullptr;
    }
    void OnSecond(const ObjectArray*) { m_journal.push_back(m_name + ".second"); }
    void OnConst(const ObjectArray*) const { m_journal.push_back(m_name + ".const"); }

    EventHandler First() { return EventHandler::From(this, &Recorder::OnFirst); }
    EventHandler Second() { return EventHandler::From(this, &Recorder::OnSecond); }

    ObjectArray last;
    bool receivedNone = false;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class MsgDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MsgDispatcher::ClearEvent(); }
    void TearDown() override { MsgDispatcher::ClearEvent(); }

    std::vector<std::string> journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};
};

TEST_F(MsgDispatcherTest, UsageListenersHearTheirNameWithTheArguments) {
    MsgDispatcher::AddEventListener("RefreshGold", a.First());
    MsgDispatcher::SendMessage("RefreshGold", ObjectArray{100, std::string("gold")});
    MsgDispatcher::SendMessage("RefreshDiamond", ObjectArray{1});

    ASSERT_EQ(journal, std::vector<std::string>{"a.first"});
    ASSERT_EQ(a.last.size(), 2u);
    EXPECT_EQ(a.last[0].Get<int>(), 100);
    EXPECT_EQ(a.last[1].Get<std::string>(), "gold");
}

TEST_F(MsgDispatcherTest, ListenersRunInRegistrationOrder) {
    MsgDispatcher::AddEventListener("X", b.First());
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener("X", c.First());
    MsgDispatcher::AddEventListener("X", a.Second());
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first", "a.first", "c.first", "a.second"}));
}

TEST_F(MsgDispatcherTest, ListenerAddedTwiceRunsTwiceAndEachRemovalTakesOne) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal.size(), 2u);

    MsgDispatcher::RemoveEventListener("X", a.First());
    journal.clear();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(MsgDispatcher::HasEventListener("X"));

    MsgDispatcher::RemoveEventListener("X", a.First());
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, RemovalTakesTheLastOccurrence) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener("X", b.First());
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::RemoveEventListener("X", a.First());
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first"}));
}

TEST_F(MsgDispatcherTest, IdentityIsOwnerPlusFunction) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener("X", a.Second());
    MsgDispatcher::AddEventListener("X", b.First());
    MsgDispatcher::AddEventListener("X", EventHandler::From(&c, &Recorder::OnConst));
    int lambdaCalls = 0;
    MsgDispatcher::AddEventListener("X", EventHandler::From(&c, "count", [&](const ObjectArray*) { ++lambdaCalls; }));

    // Same owner other method, other owner same method, other key: none of them match.
    MsgDispatcher::RemoveEventListener("X", c.First());
    MsgDispatcher::RemoveEventListener("X", EventHandler::From(&a, "count", [](const ObjectArray*) {}));
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.second", "b.first", "c.const"}));
    EXPECT_EQ(lambdaCalls, 1);

    // Handlers built anew from the same owner and function remove the registered ones.
    MsgDispatcher::RemoveEventListener("X", a.Second());
    MsgDispatcher::RemoveEventListener("X", EventHandler::From(&c, &Recorder::OnConst));
    MsgDispatcher::RemoveEventListener("X", EventHandler::From(&c, "count", [](const ObjectArray*) {}));
    journal.clear();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first"}));
    EXPECT_EQ(lambdaCalls, 1);
}

void FreeListener(const ObjectArray*) {}
void OtherFreeListener(const ObjectArray*) {}

TEST_F(MsgDispatcherTest, FreeFunctionsCompareByFunction) {
    EXPECT_EQ(EventHandler::From(&FreeListener), EventHandler::From(&FreeListener));
    EXPECT_FALSE(EventHandler::From(&FreeListener) == EventHandler::From(&OtherFreeListener));
    EXPECT_FALSE(a.First() == a.Second());
    EXPECT_FALSE(a.First() == b.First());
}

class Base {
public:
    virtual ~Base() = default;
    void OnBase(const ObjectArray*) { ++calls; }
    int calls = 0;
};
class Other {
public:
    virtual ~Other() = default;
    int padding = 0;
};
class Derived : public Other, public Base {};

TEST_F(MsgDispatcherTest, InheritedMethodsAreIdentifiedThroughTheirClass) {
    Derived derived;
    MsgDispatcher::AddEventListener("X", EventHandler::From(&derived, &Base::OnBase));
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(derived.calls, 1);
    Base* asBase = &derived;  // another address than &derived
    MsgDispatcher::RemoveEventListener("X", EventHandler::From(asBase, &Base::OnBase));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, UnknownNamesAndListenersAreIgnored) {
    MsgDispatcher::AddEventListener("X", a.First());
    EXPECT_NO_THROW(MsgDispatcher::RemoveEventListener("Y", a.First()));
    EXPECT_NO_THROW(MsgDispatcher::RemoveEventListener("X", b.First()));
    EXPECT_NO_THROW(MsgDispatcher::SendMessage("Y", ObjectArray{1}));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("Y"));
    EXPECT_FALSE(MsgDispatcher::HasEventListener("x"));  // names are case-sensitive
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
}

TEST_F(MsgDispatcherTest, HandlerWithoutCallableIsRejected) {
    EventHandler empty{&a, "nothing", {}};
    EXPECT_THROW(MsgDispatcher::AddEventListener("X", empty), GameFrameworkException);
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, ChangesDuringDeliveryTakeEffectFromTheNextSend) {
    bool added = false;
    MsgDispatcher::AddEventListener("X", EventHandler::From(&journal, "adder", [&](const ObjectArray*) {
        journal.push_back("adder");
        if (!added) MsgDispatcher::AddEventListener("X", c.First());
        added = true;
        MsgDispatcher::RemoveEventListener("X", b.First());
    }));
    MsgDispatcher::AddEventListener("X", b.First());

    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "b.first"}));

    journal.clear();
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "c.first"}));
}

TEST_F(MsgDispatcherTest, ManyRemovalsKeepRegistrationOrderAndTakeTheLastOccurrence) {
    // Enough removals that dropped entries are compacted away, checked against a plain list.
    std::vector<Recorder> recorders;
    recorders.reserve(40);
    for (int i = 0; i < 40; ++i) recorders.emplace_back(std::to_string(i), journal);
    std::vector<std::string> model;
    auto add = [&](int i) {
        MsgDispatcher::AddEventListener("X", recorders[static_cast<std::size_t>(i)].First());
        model.push_back(std::to_string(i) + ".first");
    };
    auto remove = [&](int i) {
        MsgDispatcher::RemoveEventListener("X", recorders[static_cast<std::size_t>(i)].First());
        const std::string entry = std::to_string(i) + ".first";
        auto last = std::find(model.rbegin(), model.rend(), entry);
        if (last != model.rend()) model.erase(std::next(last).base());
    };
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 40; ++i) add((i * 7 + round) % 40);
    for (int i = 0; i < 40; i += 2) remove(i);
    for (int i = 39; i >= 0; i -= 3) remove(i);
    add(5);
    for (int i = 1; i < 40; i += 4) remove(i);

    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, model);
    for (int i = 0; i < 40; ++i)
        for (int round = 0; round < 4; ++round) remove(i);
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, RemovalsDuringNestedSendsReachOnlyTheSendsThatBeganBefore) {
    std::vector<Recorder> recorders;
    recorders.reserve(30);
    for (int i = 0; i < 30; ++i) recorders.emplace_back(std::to_string(i), journal);
    int depth = 0;
    MsgDispatcher::AddEventListener("X", EventHandler::From(&journal, "nest", [&](const ObjectArray*) {
        journal.push_back("nest" + std::to_string(depth));
        if (depth++ > 0) return;
        for (int i = 0; i < 20; ++i) MsgDispatcher::RemoveEventListener("X", recorders[static_cast<std::size_t>(i)].First());
        MsgDispatcher::SendMessage("X");  // begins after the removals
    }));
    for (auto& r : recorders) MsgDispatcher::AddEventListener("X", r.First());

    MsgDispatcher::SendMessage("X");

    std::vector<std::string> expected{"nest0", "nest1"};
    for (int i = 20; i < 30; ++i) expected.push_back(std::to_string(i) + ".first");  // inner send
    for (int i = 0; i < 30; ++i) expected.push_back(std::to_string(i) + ".first");   // outer send
    EXPECT_EQ(journal, expected);
    journal.clear();
    depth = 1;
    MsgDispatcher::SendMessage("X");
    expected = {"nest1"};
    for (int i = 20; i < 30; ++i) expected.push_back(std::to_string(i) + ".first");
    EXPECT_EQ(journal, expected);
}

TEST_F(MsgDispatcherTest, ClearEventDuringDeliveryFinishesThatDelivery) {
    MsgDispatcher::AddEventListener("X", EventHandler::From(&journal, "clear", [](const ObjectArray*) {
        MsgDispatcher::ClearEvent();
    }));
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::SendMessage("X", ObjectArray{1});
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, ThrowingListenerEndsTheDeliveryAndReachesTheSender) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener("X", EventHandler::From(&journal, "throw", [](const ObjectArray*) {
        throw std::runtime_error("listener failed");
    }));
    MsgDispatcher::AddEventListener("X", c.First());

    try {
        MsgDispatcher::SendMessage("X");
        FAIL() << "the listener's exception did not reach the sender";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "listener failed");
    }
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
    EXPECT_TRUE(MsgDispatcher::HasEventListener("X"));
}

TEST_F(MsgDispatcherTest, SendWithoutArrayDeliversNone) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::SendMessage("X");
    EXPECT_TRUE(a.receivedNone);
    MsgDispatcher::SendMessage("X", ObjectArray{});
    EXPECT_FALSE(a.receivedNone);
    MsgDispatcher::SendMessage("X", static_cast<const ObjectArray*>(nullptr));
    EXPECT_TRUE(a.receivedNone);
}

TEST_F(MsgDispatcherTest, SendMessageGetKeyAppendsTheName) {
    MsgDispatcher::AddEventListener("X", a.First());
    const ObjectArray args{1, std::string("a")};
    MsgDispatcher::SendMessageGetKey("X", args);
    ASSERT_EQ(a.last.size(), 3u);
    EXPECT_EQ(a.last[0].Get<int>(), 1);
    EXPECT_EQ(a.last[1].Get<std::string>(), "a");
    EXPECT_EQ(a.last[2].Get<std::string>(), "X");
    EXPECT_EQ(args.size(), 2u);

    MsgDispatcher::SendMessageGetKey("X", nullptr);
    ASSERT_EQ(a.last.size(), 1u);
    EXPECT_EQ(a.last[0].Get<std::string>(), "X");

    journal.clear();
    MsgDispatcher::SendMessageGetKey("Y", args);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MsgDispatcherTest, ClearEventDropsEveryListener) {
    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::AddEventListener(GlobalEventType::ExitGame, b.First());
    MsgDispatcher::ClearEvent();
    EXPECT_FALSE(MsgDispatcher::HasEventListener("X"));
    EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::ExitGame));
    MsgDispatcher::SendMessage("X");
    MsgDispatcher::SendMessageGetKey(GlobalEventType::ExitGame, nullptr);
    EXPECT_TRUE(journal.empty());

    MsgDispatcher::AddEventListener("X", a.First());
    MsgDispatcher::SendMessage("X");
    EXPECT_EQ(journal, std::vector<std::string>{"a.first"});
}

TEST(GlobalEventTypeTest, NamesAreDistinctAndCarryTheirValues) {
    EXPECT_EQ(GlobalEventType::All.size(), 41u);
    std::set<std::string_view> distinct(GlobalEventType::All.begin(), GlobalEventType::All.end());
    EXPECT_EQ(distinct.size(), GlobalEventType::All.size());
    EXPECT_EQ(GlobalEventType::ApplicationWillResignActive, "GF_ApplicationWillResignActive");
    EXPECT_EQ(GlobalEventType::GamePause, "GamePause");
    EXPECT_EQ(GlobalEventType::NewGamePause, "GF_NewGamePause");
    EXPECT_EQ(GlobalEventType::GMWindowShow, "GF_GMWindowShow");
    EXPECT_EQ(GlobalEventType::GF_UIButtonClick, "GF_UIButtonClick");
    EXPECT_EQ(GlobalEventType::LoginForcedbind, "GF_LoginForcedbind");
}

} // namespace
} // namespace GameFramework
