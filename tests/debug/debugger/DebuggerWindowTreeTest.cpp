// The debugger's window tree: registration by path, lookup, selection, unregistration.
#include "debug/debugger/DebuggerManager.h"
#include "framework/kernel/GameFrameworkException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GameFramework::Debugger::DebuggerManager;
using GameFramework::Debugger::IDebuggerWindow;

/// A page that writes down the calls it gets.
struct Page : IDebuggerWindow {
    std::string name;
    // Borrowed from the test. Each test declares its vector before the manager, so the vector
    // outlives the pages that the manager holds.
    std::vector<std::string>* calls;
    Page(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
    // The argument count is part of the entry, so a page registered with {1, 2} records
    // "system.Initialize2" and one without arguments ends in 0.
    void Initialize(const GameFramework::ObjectArray& args) override { calls->push_back(name + ".Initialize" + std::to_string(args.size())); }
    void Shutdown() override { calls->push_back(name + ".Shutdown"); }
    void OnEnter() override { calls->push_back(name + ".OnEnter"); }
    void OnLeave() override { calls->push_back(name + ".OnLeave"); }
    void OnUpdate(float, float) override { calls->push_back(name + ".OnUpdate"); }
    void OnDraw() override {}
};

// Turns the outcome of a registration into a text that the table below can compare: the
// exception's message, or an empty string when nothing was thrown. Other exception types are not
// caught and fail the test.
std::string RegisterError(DebuggerManager& m, const std::string& path, std::shared_ptr<IDebuggerWindow> w) {
    try {
        m.RegisterDebuggerWindow(path, std::move(w), {});
    } catch (const GameFramework::GameFrameworkException& e) {
        return e.what();
    }
    return {};
}

TEST(DebuggerWindowTree, UsageRegisterSelectAndUpdate) {
    std::vector<std::string> calls;
    DebuggerManager manager;
    manager.RegisterDebuggerWindow("Information/System", std::make_shared<Page>("system", &calls), {1, 2});
    manager.RegisterDebuggerWindow("Information/Screen", std::make_shared<Page>("screen", &calls), {});
    EXPECT_EQ(calls, (std::vector<std::string>{"system.Initialize2", "screen.Initialize0"}));
    // Both paths share their first part, so the root holds one group and neither page directly.
    EXPECT_EQ(manager.DebuggerWindowRoot()->GetDebuggerWindowNames(), std::vector<std::string>{"Information"});
    // The selection is made while the tree is still inactive. It has to survive until
    // ActiveWindow(true), because the last check expects this page to be the one updated.
    EXPECT_TRUE(manager.SelectDebuggerWindow("Information/Screen"));
    calls.clear();
    manager.Update(0.1f, 0.1f);
    EXPECT_TRUE(calls.empty());  // an inactive tree updates nothing
    manager.ActiveWindow(true);
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"screen.OnUpdate"});  // only the selected branch
}

TEST(DebuggerWindowTree, RegistrationFailuresCarryTheirMessages) {
    std::vector<std::string> calls;
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string path;
        bool window;
        std::string message;
    };
    // An empty message means that the registration has to succeed. The paths in `before` are
    // registered first and set up the conflict: with "A" present as a page, "A/B" would need a
    // group of the same name and is refused, while "B/C" gets a new group next to it.
    const Case cases[] = {
        {"empty path", {}, "", true, "Path is invalid."},
        {"no window", {}, "A", false, "Debugger window is invalid."},
        {"page in the way of a group", {"A"}, "A/B", true, "Debugger window has been registered, can not create debugger window group."},
        {"name taken", {"A/B"}, "A/B", true, "Debugger window has been registered."},
        {"name taken at the root", {"A"}, "A", true, "Debugger window has been registered."},
        {"a new group beside a page", {"A"}, "B/C", true, ""},
        {"a trailing slash is part of the name", {"A"}, "A/", true, ""},
    };
    for (const Case& c : cases) {
        // A manager for each case, so names registered by one case can't collide with those of the
        // next.
        DebuggerManager manager;
        for (const std::string& p : c.before) manager.RegisterDebuggerWindow(p, std::make_shared<Page>(p, &calls), {});
        // Drops the Initialize entries of the `before` pages. What is recorded from here on comes
        // from the page under test.
        calls.clear();
        auto page = c.window ? std::make_shared<Page>("new", &calls) : nullptr;
        EXPECT_EQ(RegisterError(manager, c.path, page), c.message) << c.what;
        // A failed registration does not initialise the page.
        EXPECT_EQ(calls.empty(), !c.message.empty()) << c.what;
    }
}

TEST(DebuggerWindowTree, PathsMakeGroupsInOrderOfFirstUse) {
    std::vector<std::string> calls;
    DebuggerManager manager;
    // "A/B" and "A/C" meet in one group A. "A/" becomes an entry of the root under that whole
    // name, not a child of A, and "/E" puts E into a group whose name is empty. This gives the
    // root four entries in the order A, D, "A/", "".
    for (const char* p : {"A/B", "A/C", "D", "A/", "/E"}) manager.RegisterDebuggerWindow(p, std::make_shared<Page>(p, &calls), {});
    EXPECT_EQ(manager.DebuggerWindowRoot()->GetDebuggerWindowNames(), (std::vector<std::string>{"A", "D", "A/", ""}));
    // Lookup returns the common window type for pages and groups alike. The cast proves that "A"
    // is a group and gives access to its names.
    auto* a = dynamic_cast<GameFramework::Debugger::IDebuggerWindowGroup*>(manager.GetDebuggerWindow("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetDebuggerWindowNames(), (std::vector<std::string>{"B", "C"}));
    EXPECT_NE(manager.GetDebuggerWindow("/E"), nullptr);
}

TEST(DebuggerWindowTree, LookupSelectAndUnregisterAnswerWithoutThrowing) {
    std::vector<std::string> calls;
    DebuggerManager manager;
    manager.RegisterDebuggerWindow("X", std::make_shared<Page>("x", &calls), {});
    manager.RegisterDebuggerWindow("A/B", std::make_shared<Page>("b", &calls), {});
    manager.RegisterDebuggerWindow("A/C", std::make_shared<Page>("c", &calls), {});
    auto* root = manager.DebuggerWindowRoot();
    auto* a = dynamic_cast<GameFramework::Debugger::IDebuggerWindowGroup*>(manager.GetDebuggerWindow("A"));
    ASSERT_NE(a, nullptr);
    calls.clear();
    struct Case {
        const char* what;
        std::string path;
        bool found, selected, unregistered;
    };
    // The three calls run in turn on the same tree for each case, so a failed call must leave X,
    // A/B and A/C registered for the cases after it.
    const Case cases[] = {
        {"empty", "", false, false, false},
        {"missing group", "Q/B", false, false, false},
        {"through a page", "X/B", false, false, false},
        {"missing leaf", "A/Z", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetDebuggerWindow(c.path) != nullptr, c.found) << c.what;
        EXPECT_EQ(manager.SelectDebuggerWindow(c.path), c.selected) << c.what;
        EXPECT_EQ(manager.UnregisterDebuggerWindow(c.path), c.unregistered) << c.what;
    }
    EXPECT_TRUE(calls.empty());  // nothing was shut down
    // A/Z selects A in the root before it fails.
    EXPECT_EQ(root->SelectedIndex(), 1);
    EXPECT_TRUE(manager.SelectDebuggerWindow("A/C"));
    EXPECT_EQ(a->SelectedIndex(), 1);
    EXPECT_TRUE(calls.empty());  // selection calls neither enter nor leave
    // C is at index 1 and is selected. Once it is gone A holds one page, so index 1 matches
    // nothing and the selected window is null until the test sets index 0, which is B.
    EXPECT_TRUE(manager.UnregisterDebuggerWindow("A/C"));
    EXPECT_EQ(calls, std::vector<std::string>{"c.Shutdown"});
    EXPECT_EQ(a->SelectedWindow(), nullptr);  // the index is left past the end
    a->SelectedIndex(0);
    EXPECT_NE(a->SelectedWindow(), nullptr);
}

TEST(DebuggerWindowTree, ShutdownLeavesAnInactiveEmptyTree) {
    std::vector<std::string> calls;
    DebuggerManager manager;
    // Activated first, so that the inactive state checked below is the work of Shutdown and not
    // the initial one.
    manager.ActiveWindow(true);
    manager.RegisterDebuggerWindow("A/B", std::make_shared<Page>("b", &calls), {});
    manager.RegisterDebuggerWindow("C", std::make_shared<Page>("c", &calls), {});
    calls.clear();
    manager.Shutdown();
    EXPECT_FALSE(manager.ActiveWindow());
    // The group hands the shutdown on to its page, and the pages are told in the order of
    // registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Shutdown", "c.Shutdown"}));
    EXPECT_EQ(manager.DebuggerWindowRoot()->DebuggerWindowCount(), 0);
}

} // namespace
