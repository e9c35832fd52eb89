// The binding shortcuts of UIExtension, driven by scripted touches on the objects' screen
// positions.
#include "framework/ui/UIExtension.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/DragEventListener.h"
#include "framework/ui/EventListener.h"
#include "framework/ui/UIObject.h"
#include "tests/framework/ui/PointerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

// Callbacks and the button click message write to one shared list, so a test can compare their
// exact order and also notice a message that should not have been sent.
class UIExtensionEventsTest : public pointertest::PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        MsgDispatcher::AddEventListener("GF_UIButtonClick", EventHandler::From(this, "click", [this](const ObjectArray* args) {
            std::string line = "message";
            // The message may come without arguments, so the list is checked before its first
            // entry is read. The suffix tells whether the message carried the button under test; a
            // plain "message" means that it carried no button at all.
            if (args && args->size() == 1)
                if (auto* b = (*args)[0].As<engine::Button*>()) line += *b == button ? ":button" : ":other";
            calls.push_back(line);
        }));
    }

    // Set this before tapping; while it is null, a message from a real button is logged as
    // ":other".
    engine::Button* button = nullptr;
    std::vector<std::string> calls;
};

// The object gets no Button here: AddClick on a plain object is enough to make it react to a tap.
TEST_F(UIExtensionEventsTest, UsageExample) {
    engine::GameObject* go = Target("Start");
    int clicks = 0;
    UIExtension::AddClick(go, [&] { ++clicks; });
    TapCentre();
    EXPECT_EQ(clicks, 1);
}

// The Button overload adds to the callbacks already bound instead of replacing them. Each binding
// sends its own message right after its callback, so one tap with two bindings gives four entries,
// not two callbacks followed by one message.
TEST_F(UIExtensionEventsTest, AButtonRunsEveryCallbackEachFollowedByItsMessage) {
    engine::GameObject* go = Target("Btn");
    button = go->AddComponent<engine::Button>();
    UIExtension::AddClick(button, [&] { calls.push_back("first"); });
    UIExtension::AddClick(button, [&] { calls.push_back("second"); });

    // The taps follow each other with nothing in between, so a guard against double clicks would
    // drop the second set of entries.
    TapCentre();
    TapCentre();

    const std::vector<std::string> once{"first", "message:button", "second", "message:button"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(calls, twice) << "no repeat guard between rapid clicks";
}

// The exact comparison at the end covers both claims: a surviving first binding would add an "A"
// entry, and a click message would add a "message" entry through the fixture's listener.
TEST_F(UIExtensionEventsTest, EachObjectOverloadReplacesTheClickAndSendsNoMessage) {
    // Each case binds twice on a fresh object and taps once; only the second binding runs.
    struct Case {
        const char* name;
        // Takes the target, the log to write to and a tag that tells the two bindings apart.
        std::function<void(engine::GameObject*, std::vector<std::string>&, const char*)> bind;
    };
    const std::vector<Case> cases{
        {"object", [](engine::GameObject* go, auto& out, const char* tag) { UIExtension::AddClick(go, [&out, tag] { out.push_back(tag); }); }},
        {"object with arg",
         [](engine::GameObject* go, auto& out, const char* tag) {
             // The tag is wrapped as a std::string because the callback asks the Any for exactly
             // that type; a bare const char* would be stored as a different one. The added
             // position shows that the event data arrives together with the argument.
             UIExtension::AddClick(go, PointerDataArgDelegate([&out](Any arg, engine::PointerEventData& data) {
                 out.push_back(*arg.As<std::string>() + (data.position == pointertest::PointerTest::Centre() ? "@centre" : "@elsewhere"));
             }), Any(std::string(tag)));
         }},
        {"object with a value",
         [](engine::GameObject* go, auto& out, const char* tag) {
             // The type is spelled out so that the const char* tag is converted to the std::string
             // the callback expects.
             UIExtension::AddClick<std::string>(go, [&out](std::string v) { out.push_back(v); }, tag);
         }},
        {"object with two values",
         [](engine::GameObject* go, auto& out, const char* tag) {
             UIExtension::AddClick<std::string, int>(go, [&out](std::string v, int n) { out.push_back(v + std::to_string(n)); }, tag, 7);
         }},
        {"component",
         [](engine::GameObject* go, auto& out, const char* tag) {
             UIExtension::AddClick(go->GetComponent<engine::Image>(), [&out, tag] { out.push_back(tag); });
         }},
        {"component with arg",
         [](engine::GameObject* go, auto& out, const char* tag) {
             UIExtension::AddClick(go->GetComponent<engine::Image>(), PointerDataArgDelegate([&out](Any arg, engine::PointerEventData&) {
                 out.push_back(*arg.As<std::string>());
             }), Any(std::string(tag)));
         }},
        {"component with a value",
         [](engine::GameObject* go, auto& out, const char* tag) {
             UIExtension::AddClick<std::string>(go->GetComponent<engine::Image>(), [&out](std::string v) { out.push_back(v); }, tag);
         }},
        {"component with two values",
         [](engine::GameObject* go, auto& out, const char* tag) {
             // The types are swapped compared with the object case, so the number comes first: 3
             // and "B" give "3B" here, while "B" and 7 give "B7" there. The values reach the
             // callback in the order they were passed.
             UIExtension::AddClick<int, std::string>(go->GetComponent<engine::Image>(),
                                                     [&out](int n, std::string v) { out.push_back(std::to_string(n) + v); }, 3, tag);
         }},
    };
    // One row for each case, in the same order as the table above; a new case needs its row at the
    // same index.
    const std::vector<std::vector<std::string>> expected{{"B"}, {"B@centre"}, {"B"}, {"B7"}, {"B"}, {"B"}, {"B"}, {"3B"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        engine::GameObject* go = Target(std::string("Target") + std::to_string(i));
        calls.clear();
        cases[i].bind(go, calls, "A");
        cases[i].bind(go, calls, "B");
        TapCentre();
        EXPECT_EQ(calls, expected[i]);
        // Removed at once, so that this target cannot take the tap meant for the next one.
        engine::Object::DestroyImmediate(go);
    }
}

// Enter and exit hold one callback each, and the object and component overloads share that slot:
// binding through the Image replaces what was bound through the object, so the "-old" entries
// never appear. One tap then runs enter, down, up and exit in that order.
TEST_F(UIExtensionEventsTest, PointerSlotsTakeTheirEventsAndDragEndClearsTheArg) {
    engine::GameObject* go = Target("Panel");
    UIExtension::AddEnter(go, [&] { calls.push_back("enter-old"); });
    UIExtension::AddEnter(go->GetComponent<engine::Image>(), [&] { calls.push_back("enter"); });
    UIExtension::AddExit(go, [&] { calls.push_back("exit-old"); });
    UIExtension::AddExit(go->GetComponent<engine::Image>(), [&] { calls.push_back("exit"); });
    UIExtension::AddDown(go, [&] { calls.push_back("down"); });
    UIExtension::AddUp(go, [&] { calls.push_back("up"); });
    TapCentre();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "up", "exit"}));

    calls.clear();
    // The listener exists with an argument before AddDragEnd is called, so the next check shows
    // that binding a drag end reuses this component and leaves its argument empty.
    DragEventListener::Get(go, Any(42));
    UIExtension::AddDragEnd(go, [&] { calls.push_back("drag end"); });
    EXPECT_FALSE(go->GetComponent<DragEventListener>()->arg.HasValue());
    DragCentre({0, 60});
    // Only this entry is counted, since the enter, exit, down and up callbacks bound above are
    // still in place and may log during the drag.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "drag end"), 1);
}

// An empty function is refused at binding time rather than when the event fires. The refusal comes
// before any change: the button still has no listener and the object keeps its earlier click.
TEST_F(UIExtensionEventsTest, AnEmptyCallbackIsRefusedAndChangesNothing) {
    engine::GameObject* go = Target("Panel");
    button = go->AddComponent<engine::Button>();
    int clicks = 0;
    UIExtension::AddClick(go, [&] { ++clicks; });
    EXPECT_THROW(UIExtension::AddClick(go, std::function<void()>()), GameFrameworkException);
    EXPECT_THROW(UIExtension::AddClick(button, std::function<void()>()), GameFrameworkException);
    EXPECT_THROW(UIExtension::AddEnter(go, std::function<void()>()), GameFrameworkException);
    EXPECT_EQ(button->onClick.GetListenerCount(), 0);
    TapCentre();
    EXPECT_EQ(clicks, 1) << "the earlier binding stays";
}

// Unlike the pointer slots, AddChange keeps earlier listeners, and they run in the order they were
// added.
TEST_F(UIExtensionEventsTest, ValueChangeBindingsAddListenersThatAllHearEachChange) {
    auto* slider = Target("Slider")->AddComponent<engine::Slider>();
    // std::to_string writes 0.5 as "0.500000", so three characters are kept for the comparison.
    UIExtension::AddChange(slider, [&](float v) { calls.push_back("a" + std::to_string(v).substr(0, 3)); });
    UIExtension::AddChange(slider, [&](float v) { calls.push_back("b" + std::to_string(v).substr(0, 3)); });
    TapCentre();  // the middle of the slider
    slider->SetValue(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0.5", "b0.5", "a1.0", "b1.0"}));

    calls.clear();
    engine::GameObject* toggleObject = UI("Toggle");
    auto* toggle = toggleObject->AddComponent<engine::Toggle>();
    // The callback receives the toggle as well as its new state, so one handler could serve
    // several toggles.
    UIExtension::AddChange(toggle, [&](bool on, engine::Toggle* t) { calls.push_back(std::string(on ? "on" : "off") + (t == toggle ? "+self" : "")); });
    toggle->SetIsOn(false);
    auto* dropdown = UI("Dropdown")->AddComponent<engine::Dropdown>();
    // Filled before the callback is bound, so that nothing this step might report can reach the
    // log.
    dropdown->AddOptions({"a", "b"});
    UIExtension::AddChange(dropdown, [&](int i) { calls.push_back("index" + std::to_string(i)); });
    dropdown->SetValue(1);
    auto* field = UI("Field")->AddComponent<engine::InputField>();
    UIExtension::AddChange(field, [&](std::string t) { calls.push_back("text " + t); });
    field->SetText("hello");
    engine::GameObject* view = UI("View", {100, 100});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The content is 300 high in a view of 100, which leaves 200 to scroll over.
    engine::GameObject* content = UI("Content", {100, 300}, view);
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    UIExtension::AddChange(scroll, [&](engine::Vector2 p) { calls.push_back("scroll " + std::to_string(p.y).substr(0, 4)); });
    // Four characters of "1.000000" are kept, hence "1.00" in the expected entry.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_EQ(calls, (std::vector<std::string>{"off+self", "index1", "text hello", "scroll 1.00"}));
    EXPECT_THROW(UIExtension::AddChange(slider, std::function<void(float)>()), GameFrameworkException);
}

// Records its id when disposed, which makes the order of disposal visible. The log is borrowed and
// must outlive the row.
class Row : public UIObject {
public:
    explicit Row(std::vector<int>* log, int id) : m_log(log), m_id(id) {}
    void Dispose() override {
        UIObject::Dispose();
        m_log->push_back(m_id);
    }

private:
    std::vector<int>* m_log;
    int m_id;
};

TEST_F(UIExtensionEventsTest, DisposeOfAListGoesFirstToLastAndEmptiesIt) {
    // Declared before the rows, so it is destroyed after them and their pointers to it stay valid.
    std::vector<int> log;
    std::vector<std::shared_ptr<Row>> rows;
    // Disposing an empty list is allowed and does nothing.
    UIExtension::Dispose(rows);
    EXPECT_TRUE(log.empty());
    for (int id : {1, 2, 3}) rows.push_back(std::make_shared<Row>(&log, id));
    UIExtension::Dispose(rows);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(rows.empty());
}

} // namespace
} // namespace GameFramework
