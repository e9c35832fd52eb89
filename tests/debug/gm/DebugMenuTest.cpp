// GM pages as the menu sees them: markers, the page base's typed text, discovery in a code
// module's type order, ordering by sequence, the member tables and the row widgets.
#include "debug/gm/DebugMenuCatalog.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugWidgets.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/player/Player.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "framework/data/AssemblyUtility.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/startup/RegisterTypes.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace CommonGameModule::GM;

namespace GmTestGame {

// Unmarked: not a page.
class Helper : public engine::Reflectable {
    ENGINE_TYPE("GmTestGame.Helper")
};

// Holds one member for each way the menu can treat it: button, mini button, slider, checkbox,
// label, or not shown at all. The class itself carries no markers; the member table in Register
// decides how each one appears.
class CurrencyPage : public DebugMenu {
    ENGINE_TYPE("GmTestGame.CurrencyPage")
public:
    int Gold = 0;
    float Speed = 0.5f;
    bool Wudi = false;
    std::string Note = "n";
    std::string Tagged = "t";
    // Empty until a test sets it, which is how the "null" label text is reached.
    std::optional<int> Missing;
    int Plain = 0;
    int calls = 0;
    // Reads the text typed into the menu: with "500" in the input field, Gold goes from 0 to 500.
    void AddGold() { Gold += int_TextValue(); }
    void Quick() { ++calls; }
    // Listed in the member table without a marker, so it must not become a button.
    void Unmarked() {}
    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    int level = 3;
};

// Registered after CurrencyPage but with the lower sequence 1, so discovery order and menu order
// differ.
class SystemPage : public DebugMenu {
    ENGINE_TYPE("GmTestGame.SystemPage")
public:
    bool Ads = true;
    void Reset() {}
};

// Equal sequence to CurrencyPage, registered later: stays after it.
class WinPage : public DebugMenu {
    ENGINE_TYPE("GmTestGame.WinPage")
};

// No marker of its own: discovered through its base, captioned by its class name.
class DerivedWinPage : public WinPage {
    ENGINE_TYPE("GmTestGame.DerivedWinPage")
};

// Its marker asks for a left side page. Discovery does not list this type itself; the page made by
// the game's factory appears in its place.
class LeftMarked : public DebugMenu {
    ENGINE_TYPE("GmTestGame.LeftMarked")
};

// Made by the factory in Discover. Its type name lies outside "GmTestGame", so it is not found as
// a page of that module.
class SidePage : public DebugMenu {
    ENGINE_TYPE("GmTestSide.SidePage")
public:
    // Records the argument the factory was called with, so a test can tell which side was
    // requested.
    bool isLeft = false;
};

// The order of these registrations is the order in which discovery returns the pages, and the
// tests compare against it. Moving a line changes the expected lists.
void Register() {
    auto& r = engine::TypeRegistry::Instance();
    // SetUp calls this before each test, while the registry lives for the whole process.
    // CurrencyPage stands for the entire set: once it is found, nothing is registered again.
    if (r.Find<CurrencyPage>()) return;
    r.Register<Helper>();
    // The order inside the table matters too: AddGold must stay the first method because a test
    // invokes Methods[0], and rows of one kind follow the order given here.
    r.Register<CurrencyPage>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("货币", 5)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<CurrencyPage>()
                                             .Method("AddGold", &CurrencyPage::AddGold, DebugMethod("加金币"))
                                             .Method("Quick", &CurrencyPage::Quick, DebugMiniMethod(""))
                                             .Method("Unmarked", &CurrencyPage::Unmarked)
                                             .Field("Gold", &CurrencyPage::Gold, DebugField(), DebugLabel("金币"))
                                             .Field("Speed", &CurrencyPage::Speed, DebugField(0, 1))
                                             .Field("Wudi", &CurrencyPage::Wudi, DebugField("无敌"))
                                             .Field("Note", &CurrencyPage::Note, DebugField())
                                             .Field("Tagged", &CurrencyPage::Tagged, DebugField(), DebugLabel())
                                             .Field("Missing", &CurrencyPage::Missing, DebugLabel("M"))
                                             .Field("Plain", &CurrencyPage::Plain)
                                             .Property("Level", &CurrencyPage::Level, &CurrencyPage::SetLevel, DebugField(0, 10)));
    r.Register<SystemPage>()
        .Base<DebugMenu>()
        .WithAttribute<DebugClass>("系统", 1)
        .WithAttribute<DebugMemberTable>(DebugMembersOf<SystemPage>()
                                             .Method("Reset", &SystemPage::Reset, DebugMiniMethod("重置"))
                                             .Field("Ads", &SystemPage::Ads, DebugField()));
    r.Register<WinPage>().Base<DebugMenu>().WithAttribute<DebugClass>("胜利", 5);
    r.Register<DerivedWinPage>().Base<WinPage>();
    // The bool picks a side, false for left and true for right, and takes the place of a caption.
    r.Register<LeftMarked>().Base<DebugMenu>().WithAttribute<DebugClass>(false);
    // The game's own left page, outside the module.
    r.Register<SidePage>().Base<DebugMenu>().WithAttribute<DebugClass>(false);
}

} // namespace GmTestGame

namespace {

// Gives each test the registered page types and a loaded module, from which Discover builds new
// page objects.
class GmMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::RegisterFrameworkTypes();
        RegisterGmTypes();
        GmTestGame::Register();
        // Loaded last, once the page types it should offer are in the registry.
        module = GameFramework::Utility::AssemblyUtility::LoadAssembly("GmTestGame");
    }
    // Drops the cached modules, so the next test loads its own.
    void TearDown() override { GameFramework::Utility::AssemblyUtility::ClearCache(); }

    DiscoveredMenus Discover() {
        return DiscoverMenus(*module, [](bool left) { 
            auto page = std::make_unique<GmTestGame::SidePage>();
            page->isLeft = left;
            return page;
        });
    }
    // The result only borrows the pages. The DiscoveredMenus owns them and must outlive the
    // returned pointers and any tables filled from them.
    static std::vector<DebugMenu*> Pages(const DiscoveredMenus& d) {
        std::vector<DebugMenu*> out;
        for (const auto& p : d.Menus) out.push_back(p.get());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<const DebugMemberInfo*>& members) {
        std::vector<std::string> out;
        for (const auto* m : members) out.push_back(m->Name);
        return out;
    }

    engine::Player player;
    std::shared_ptr<const GameFramework::Utility::CodeModule> module;
};

TEST_F(GmMenuTest, MarkersCarryTheirDefaults) {
    DebugClass tab("A");
    // A page without a sequence gets the largest int and so sorts behind pages with a smaller
    // number.
    EXPECT_EQ(tab.Sequence, std::numeric_limits<int>::max());
    EXPECT_FALSE(tab.IsLeftPanel || tab.IsRightPanel);
    EXPECT_EQ(DebugClass("B", 3).Sequence, 3);
    DebugClass right(true), left(false);
    EXPECT_EQ(right.TabName, "Right");
    EXPECT_TRUE(right.IsRightPanel && !right.IsLeftPanel);
    EXPECT_EQ(left.TabName, "Left");
    EXPECT_TRUE(left.IsLeftPanel && !left.IsRightPanel);
    EXPECT_EQ(left.Sequence, std::numeric_limits<int>::max());

    // HasName tells that arguments were given, not that there is a name: DebugField(2, 8) has
    // HasName set and an empty FieldName. Without arguments the range is 0 to 1 and the size 400.
    DebugField none, range(2, 8), full(1, 9, "F", 200);
    EXPECT_FALSE(none.HasName);
    EXPECT_EQ(none.StartF, 0);
    EXPECT_EQ(none.EndF, 1);
    EXPECT_EQ(none.Size, 400);
    EXPECT_TRUE(range.HasName);
    EXPECT_EQ(range.FieldName, "");
    EXPECT_EQ(range.Size, 400);
    EXPECT_EQ(full.FieldName, "F");
    EXPECT_EQ(full.Size, 200);
    EXPECT_EQ(DebugLabel().LabelName, "");
}

TEST_F(GmMenuTest, TypedTextReadsAsIntOrTheSmallestInt) {
    GmTestGame::CurrencyPage page;
    // Both readers must work on a page that is not attached to a menu yet: the text is empty and
    // the number is the smallest int.
    EXPECT_EQ(page.string_TextValue(), "");  // no controller yet
    EXPECT_EQ(page.int_TextValue(), std::numeric_limits<int>::min());

    auto* go = engine::GameObject::Create("GM");
    auto* controller = go->AddComponent<DebugSettingsController>();
    page.DebugSettingsController = controller;
    EXPECT_EQ(page.string_TextValue(), "");  // no input field
    controller->textInputField = go->AddComponent<engine::InputField>();

    // The smallest int stands for "no readable number", so 0 and negative input such as -5 remain
    // usable values.
    const int none = std::numeric_limits<int>::min();
    // The text has to be a number as a whole. Spaces around it and one leading sign are accepted,
    // but trailing letters, a second sign or a space after the sign are not. 99999999999 is
    // refused because it exceeds the int maximum of 2147483647.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"", none}, {"abc", none}, {"12ab", none}, {"-5", -5}, {" 7 ", 7}, {"+3", 3},
                 {"+-5", none}, {"- 5", none}, {"99999999999", none}, {"500", 500}};
    for (const Case& c : cases) {
        controller->textInputField->SetText(c.text);
        EXPECT_EQ(page.string_TextValue(), c.text);
        EXPECT_EQ(page.int_TextValue(), c.value) << '"' << c.text << '"';
    }
    controller->textInputField->SetText("500");
    auto* table = MembersOf(page);
    ASSERT_NE(table, nullptr);
    // Calls AddGold through the member table, the way a menu button reaches it, so the typed 500
    // passes through int_TextValue into Gold.
    table->Methods[0].Invoke(page);
    EXPECT_EQ(page.Gold, 500);
    engine::Object::DestroyImmediate(go);
}

TEST_F(GmMenuTest, DiscoveryFollowsTheModuleAndTakesSequences) {
    DiscoveredMenus found = Discover();
    std::vector<std::string> types;
    std::vector<int> sequences;
    for (const auto& p : found.Menus) {
        types.emplace_back(p->GetTypeName());
        sequences.push_back(p->Sequence);
    }
    const int last = std::numeric_limits<int>::max();
    EXPECT_EQ(types, (std::vector<std::string>{"GmTestGame.CurrencyPage", "GmTestGame.SystemPage", "GmTestGame.WinPage",
                                               "GmTestGame.DerivedWinPage", "GmTestSide.SidePage"}));
    // DerivedWinPage takes the 5 from the marker of its base. The side page keeps the largest int,
    // since its marker names no sequence.
    EXPECT_EQ(sequences, (std::vector<int>{5, 1, 5, 5, last}));
    ASSERT_NE(found.Left, nullptr);
    // The cast holds because the factory in Discover makes nothing but SidePage objects.
    EXPECT_TRUE(static_cast<GmTestGame::SidePage*>(found.Left)->isLeft);
    // No registered type is marked for the right side, so the factory is not asked for a right
    // page.
    EXPECT_EQ(found.Right, nullptr);

    EXPECT_EQ(TabInfoOf(*found.Menus[0]).Caption, "货币");
    // The sequence comes from the base's marker but the caption does not: it is the type's own
    // name without the namespace, not "胜利".
    EXPECT_EQ(TabInfoOf(*found.Menus[3]).Caption, "DerivedWinPage");
    EXPECT_FALSE(TabInfoOf(*found.Menus[3]).IsSidePage);
    EXPECT_TRUE(TabInfoOf(*found.Left).IsSidePage);

    // A side page the game cannot make ends discovery with an error.
    EXPECT_THROW(DiscoverMenus(*module, nullptr), GameFramework::GameFrameworkException);
}

TEST_F(GmMenuTest, TablesOrderPagesAndSortMembersByKind) {
    DiscoveredMenus found = Discover();
    DebugMenuTables tables;
    // The tables keep plain pointers to the pages, so `found` has to stay alive for as long as
    // they are used.
    tables.Repopulate(Pages(found));
    std::vector<std::string> order;
    for (auto* p : tables.Menus) order.emplace_back(p->GetTypeName());
    // Stable by sequence: equal sequences keep the module's order, the side page last.
    EXPECT_EQ(order, (std::vector<std::string>{"GmTestGame.SystemPage", "GmTestGame.CurrencyPage", "GmTestGame.WinPage",
                                               "GmTestGame.DerivedWinPage", "GmTestSide.SidePage"}));

    // These indexes follow discovery order, where CurrencyPage is first; in tables.Menus
    // SystemPage comes first.
    DebugMenu* currency = found.Menus[0].get();
    DebugMenu* system = found.Menus[1].get();
    std::vector<std::string> buttons;
    for (auto* m : tables.Buttons[currency]) buttons.push_back(m->Caption());
    // Quick was marked with an empty caption, so its method name is shown instead.
    EXPECT_EQ(buttons, (std::vector<std::string>{"加金币", "Quick"}));
    EXPECT_EQ(Names(tables.CheckBoxes[currency]), (std::vector<std::string>{"Wudi"}));
    // Numeric members become sliders even without a range, as Gold shows, while the bool Wudi goes
    // to the checkboxes. Level is a property and follows the fields.
    EXPECT_EQ(Names(tables.Sliders[currency]), (std::vector<std::string>{"Gold", "Speed", "Level"}));
    // A DebugField on a string member is ignored; it shows only because of its DebugLabel.
    EXPECT_EQ(Names(tables.Labels[currency]), (std::vector<std::string>{"Gold", "Tagged", "Missing"}));
    // The table points at the page's own Labels member, not at a copy.
    EXPECT_EQ(tables.ShowLabels[currency], &currency->Labels);
    // Mini methods in page order of the menu, each also a page button.
    ASSERT_EQ(tables.MiniButton.size(), 2u);
    EXPECT_EQ(tables.MiniButton[0]->Caption(), "重置");
    // MiniButton and MiniButtonObj run in parallel: the entry at an index in one names the page
    // for the method at the same index in the other. SystemPage leads because its sequence is 1.
    EXPECT_EQ(tables.MiniButtonObj[0], system);
    EXPECT_EQ(tables.MiniButtonObj[1], currency);
    EXPECT_EQ(tables.Buttons[system].size(), 1u);
    // Pages without marked members of a kind have no entry; filling again adds nothing twice.
    EXPECT_FALSE(tables.Buttons.contains(found.Menus[2].get()));
    // Its one marked field is a bool, which makes a checkbox and no slider.
    EXPECT_FALSE(tables.Sliders.contains(system));
    // Called without pages, it fills the tables again from those it already has.
    tables.Repopulate();
    EXPECT_EQ(tables.Sliders[currency].size(), 3u);
    EXPECT_EQ(tables.MiniButton.size(), 2u);
}

TEST_F(GmMenuTest, EmptyModuleGivesNoPages) {
    DebugMenuTables tables;
    tables.Repopulate({});
    EXPECT_TRUE(tables.Menus.empty());
    EXPECT_TRUE(tables.Buttons.empty() && tables.MiniButton.empty());
}

TEST_F(GmMenuTest, MembersReadAndWriteAsTheRowsShow) {
    GmTestGame::CurrencyPage page;
    const DebugMemberTable& t = *MembersOf(page);
    // Looks through fields first, then properties. An unknown name throws, so a misspelt one fails
    // the test instead of returning a wrong member.
    auto field = [&](const std::string& name) -> const DebugMemberInfo& {
        for (const auto* list : {&t.Fields, &t.Properties})
            for (const auto& m : *list)
                if (m.Name == name) return m;
        throw std::runtime_error(name);
    };
    // Labels: LabelName, a space, the value in brackets; none reads "null".
    page.Gold = 3;
    EXPECT_EQ(LabelText(field("Gold"), page), "金币 :[3]");
    EXPECT_EQ(LabelText(field("Missing"), page), "M :[null]");
    page.Missing = 4;
    EXPECT_EQ(LabelText(field("Missing"), page), "M :[4]");
    // An empty label name still leaves the space in front of the value.
    EXPECT_EQ(LabelText(field("Tagged"), page), " :[t]");

    // An int member takes the float truncated toward zero; a property goes through its setter.
    field("Gold").Set(page, -1.7f);
    EXPECT_EQ(page.Gold, -1);
    field("Level").Set(page, 7.9f);
    EXPECT_EQ(page.level, 7);
    field("Speed").Set(page, 0.25f);
    EXPECT_FLOAT_EQ(page.Speed, 0.25f);
    field("Wudi").Set(page, true);
    EXPECT_TRUE(page.Wudi);
    // A string member has no setter at all, so callers have to test Set before using it.
    EXPECT_FALSE(field("Note").Set);

    EXPECT_EQ(ToggleCaption(field("Wudi")), "无敌");
    // Gold's DebugField has no name, so the caption falls back to the member name; its DebugLabel
    // text is not used here.
    EXPECT_EQ(ToggleCaption(field("Gold")), "Gold");
    // Keeps just the capital letters, so a name without any gives an empty text.
    EXPECT_EQ(CapitalsOf("MoveSpeedX"), "MSX");
    EXPECT_EQ(CapitalsOf("speed"), "");
}

// Exactly one kind of callback runs per click. One taking only an index wins over one taking an
// index and a flag, and that one wins over the plain onClick listeners.
TEST_F(GmMenuTest, ButtonCallsItsCallbacksInOrderOfPrecedence) {
    auto* go = engine::GameObject::Create("row");
    auto* button = go->AddComponent<UI::DebugButton>();
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("click"); });
    engine::PointerEventData click;
    button->OnPointerClick(click);
    button->AddAction([&](int i, bool flag) { calls.push_back("flag " + std::to_string(i) + (flag ? " on" : " off")); }, 4, true);
    button->OnPointerClick(click);
    // Clear sets the index back to -1 but leaves the flag as it was, hence "flag -1 on" for the
    // next click.
    button->Clear();  // the flag callback stays, its index does not
    button->OnPointerClick(click);
    // The flag callback is still set at this point, yet the next click reports only "one 2".
    button->AddAction([&](int i) { calls.push_back("one " + std::to_string(i)); }, 2);
    button->OnPointerClick(click);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "flag 4 on", "flag -1 on", "one 2"}));
    engine::Object::DestroyImmediate(go);
}

TEST_F(GmMenuTest, ToggleAndSliderReportWithTheirIndex) {
    auto* go = engine::GameObject::Create("rows");
    auto* toggle = go->AddComponent<DebugToggle>();
    auto* slider = go->AddComponent<DebugSlider>();
    std::vector<std::string> calls;
    // Sets a known starting state without a report, so that SetIsOn(true) below is a real change.
    toggle->SetIsOnWithoutNotify(false);
    toggle->AddAction([&](int i, bool on) { calls.push_back("toggle " + std::to_string(i) + (on ? " on" : " off")); }, 3);
    toggle->SetIsOn(true);
    // Unlike DebugButton, the toggle loses its callback here, so switching it off afterwards adds
    // nothing to `calls`.
    toggle->Clear();
    toggle->SetIsOn(false);
    EXPECT_EQ(toggle->Index, -1);

    // The maximum is set first so that the values 4 and 6 used below lie within the range.
    slider->SetMaxValue(10);
    slider->AddAction([&](int i, float v) { calls.push_back("slider " + std::to_string(i) + " " + std::to_string(int(v))); }, 1, "G");
    slider->SetValue(4);
    EXPECT_EQ(slider->Value, 4);
    // After this the slider no longer reports. Moving it to 6 therefore leaves Value at 4, which
    // is updated with a report and does not follow the widget by itself.
    slider->Clear();
    slider->SetValue(6);
    EXPECT_EQ(slider->Value, 4);  // kept from the last report
    EXPECT_EQ(slider->SliderInfo, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"toggle 3 on", "slider 1 4"}));
    engine::Object::DestroyImmediate(go);
}

} // namespace
