// The value controls (toggle, slider, scroll view, dropdown, input field), driven by scripted
// touches and keys on a 1080 x 1920 screen whose canvas scales its units by 1.5.
#include "tests/engine/ui/UITestSupport.h"

#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace enginetest {
namespace {

using engine::Vector2;

// The helpers script input for the frame after the current one and then run the player long enough
// for it to be handled, so expectations can follow directly. Canvas point (100, 0) is screen pixel
// (690, 960).
class ControlsTest : public UIFixture {
protected:
    /// A control's object: an image of that size at the canvas centre.
    engine::GameObject* Box(const std::string& name, Vector2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = MakeUI(name, parent);
        RT(go)->SetSizeDelta(size);
        go->AddComponent<engine::Image>();
        return go;
    }
    /// Screen pixels of a canvas point given from the centre.
    static Vector2 Screen(Vector2 fromCentre) { return {540 + fromCentre.x * 1.5f, 960 + fromCentre.y * 1.5f}; }
    int Next() const { return engine::Time::FrameCount() + 1; }
    void Tap(Vector2 fromCentre) {
        input->Tap(Next(), Screen(fromCentre));
        player->Run(3);
    }
    void Drag(Vector2 from, Vector2 to, int frames = 4) {
        input->Drag(Next(), Screen(from), Screen(to), frames);
        player->Run(frames + 3);
    }
    // Runs two frames per key before scripting the next, so the keys are handled one at a time in
    // list order.
    void Keys(const std::vector<engine::KeyCode>& keys) {
        for (engine::KeyCode k : keys) {
            input->Key(Next(), k);
            player->Run(2);
        }
    }
};

TEST_F(ControlsTest, AToggleFlipsOnClickAndReportsRealChanges) {
    engine::GameObject* go = Box("Toggle", {100, 100});
    auto* toggle = go->AddComponent<engine::Toggle>();
    // The check mark lies over the middle of the toggle, so the first tap lands on the child's
    // image and has to reach the toggle above it. Once the mark is disabled, the second tap lands
    // on the toggle's own image.
    auto* check = Box("Check", {50, 50}, go)->GetComponent<engine::Image>();
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    Tap({0, 0});
    EXPECT_FALSE(toggle->GetIsOn());
    EXPECT_FALSE(check->IsEnabled()) << "the check mark shows the state";
    // The toggle started on, so the first tap reported false and this one reports true. Setting
    // true again changes nothing, and the last two steps reach no listener, which leaves two
    // entries.
    Tap({0, 0});
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "no event without a change, silent set, or while not interactable";
}

TEST_F(ControlsTest, ASliderTakesThePressedPointAndClampsAndRounds) {
    engine::GameObject* go = Box("Slider", {400, 40});
    auto* slider = go->AddComponent<engine::Slider>();
    auto* fill = MakeUI("Fill", go)->GetComponent<engine::RectTransform>();
    slider->SetFillRect(fill);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider is 400 wide around the centre, from -200 to 200, so a press at 100 gives (100 +
    // 200) / 400 = 0.75 in the starting range of 0 to 1.
    Tap({100, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(fill->GetAnchorMax().x, 0.75f);
    Drag({100, 0}, {-100, 0});
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // One slider goes through the cases in turn, so the limits and rounding are set before the
    // value they apply to. The check after the loop needs the last case's state: 7.5 in the range
    // 5 to 10 gives (7.5 - 5) / (10 - 5) = 0.5.
    for (const Case& c : {Case{0, 1, false, 2.0f, 1.0f}, Case{0, 1, false, -1.0f, 0.0f}, Case{0, 10, true, 3.4f, 3.0f},
                          Case{0, 10, true, 3.6f, 4.0f}, Case{5, 10, false, 7.5f, 7.5f}}) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->GetValue(), c.expected) << c.set;
    }
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.5f);
    heard.clear();
    slider->SetValue(7.5f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, AScrollViewMovesItsContentWithinTheViewport) {
    engine::GameObject* view = Box("View", {200, 200});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = MakeUI("Content", view);
    // Content 600 tall in a view 200 tall leaves 400 units to scroll. With the pivot on the top
    // edge, the anchored y runs from 100 (top shown) to 500 (bottom shown).
    RT(content)->SetSizeDelta({200, 600});
    RT(content)->SetPivot({0.5f, 1.0f});
    RT(content)->SetAnchoredPosition({0, 100});  // top edges aligned: the top is shown
    scroll->SetContent(RT(content));
    scroll->SetHorizontal(false);
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 1.0f);

    Drag({0, -50}, {0, 50});  // up by 100 units: 100 of the 400 hidden
    EXPECT_NEAR(RT(content)->GetAnchoredPosition().y, 200, 1e-3);
    // The normalized position counts from the bottom: 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.75f, 1e-5);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.75f, 1e-5);

    // Three drags of 180 units ask for 200 + 540 = 740, past the limit of 500, so the content has
    // to be held back.
    Drag({0, -90}, {0, 90}, 2);
    Drag({0, -90}, {0, 90}, 2);
    Drag({0, -90}, {0, 90}, 2);
    EXPECT_NEAR(RT(content)->GetAnchoredPosition().y, 500, 1e-3) << "stops at the bottom edge";
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.0f, 1e-5);

    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(RT(content)->GetAnchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-5);
    Drag({50, 0}, {-50, 0});
    EXPECT_NEAR(RT(content)->GetAnchoredPosition().x, 0, 1e-3) << "the horizontal axis is off";
}

TEST_F(ControlsTest, ADropdownOpensOnClickAndTakesTheChosenOption) {
    engine::GameObject* go = Box("Dropdown", {200, 60});
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    auto* caption = MakeUI("Label", go)->AddComponent<engine::Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"low", "medium", "high"});
    EXPECT_EQ(caption->GetText(), "low");
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    dropdown->Choose(2);
    EXPECT_EQ(dropdown->GetValue(), 0) << "the list is closed";
    Tap({0, 0});
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->Choose(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->GetText(), "high");
    // 9 is cut to the last index, 2, which is already the value, so no event is raised. The
    // listener therefore hears 2 from the choice and 1 from the last set.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->GetValue(), 2) << "clamped to the options";
    dropdown->SetValue(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
}

TEST_F(ControlsTest, AnInputFieldTakesTypedKeysUntilReturn) {
    engine::GameObject* go = Box("Input", {300, 60});
    auto* field = go->AddComponent<engine::InputField>();
    auto* shown = MakeUI("Text", go)->AddComponent<engine::Text>();
    field->SetTextComponent(shown);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });

    Keys({engine::KeyCode::A});
    EXPECT_TRUE(changes.empty()) << "not focused yet";
    Tap({0, 0});
    ASSERT_TRUE(field->IsFocused());
    using K = engine::KeyCode;
    // The text grows to "hi 1", which is 4 characters, so the 2 is refused and raises no event.
    // Backspace takes off the 1, Return ends the edit and drops the focus, and the B that follows
    // goes nowhere.
    Keys({K::H, K::I, K::Space, K::Alpha1, K::Alpha2, K::Backspace, K::Return, K::B});
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi ", "hi 1", "hi "})) << "the limit keeps 4 characters";
    EXPECT_EQ(ends, (std::vector<std::string>{"hi "}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(shown->GetText(), "hi ");

    // These are five characters of three bytes each in UTF-8. A limit of 4 bytes would cut the
    // text inside the second character, while the result keeps four whole ones.
    field->SetText("日本語です");
    EXPECT_EQ(field->GetText(), "日本語で") << "the limit counts characters, not bytes";
}

} // namespace
} // namespace enginetest
