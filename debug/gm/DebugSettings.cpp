/*
 * Shows the GM menu: rows come from pools of reusable objects, and the callbacks of buttons,
 * toggles and sliders carry an index into the table they were built from. Repopulate has to fill
 * the tables before OpenGUIDebug builds the tabs and selects the first page. SelectTab then
 * rebuilds the content for CurrentMenu, and the content handlers use that page plus the index to
 * find the method to call or the member to write. While the menu is open, Update reads labels and
 * toggles back from the page, so changes made elsewhere appear without selecting the tab again.
 */
#include "debug/gm/DebugSettings.h"

#include "debug/gm/DebugSettingsController.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace CommonGameModule::GM {

using Pool = std::vector<engine::Ref<engine::GameObject>>;

namespace {

std::string TwoDecimals(float v) {
    // The longest finite float needs 39 digits, a sign, a point and two decimals, which fits in 64
    // with the terminator.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

engine::Text* RowText(engine::GameObject* row) {
    if (!row) return nullptr;
    auto* t = row->GetComponentInChildren<engine::Text>(true);
    return t;
}

// Accepts a null row and returns null for a missing path, so callers can pass on the result of a
// failed TakeRow or At unchecked.
engine::GameObject* Child(engine::GameObject* row, std::string_view path) {
    engine::Transform* t = row ? row->GetTransform()->Find(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

engine::GameObject* At(const Pool& pool, int i) {
    return i >= 0 && i < static_cast<int>(pool.size()) ? pool[static_cast<size_t>(i)].Get() : nullptr;
}

} // namespace

void DebugSettings::Awake() {
    CreatePools();
}

void DebugSettings::CreatePools() {
    // Awake and Repopulate both call this, and whichever comes first does the work. A second run
    // would add rows again and mark an open menu as closed.
    if (m_poolsCreated) return;
    m_poolsCreated = true;
    auto make = [](Pool& pool, engine::GameObject* tpl, engine::Transform* parent) {
        if (!tpl) return;
        // Ten is a starting stock, not a limit: TakeRow adds a row when none is free. The slider,
        // mini and side pools get no stock here and grow on demand.
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* row = engine::GameObject::Instantiate(*tpl, parent);
            // An inactive row is a free row; TakeRow relies on this and keeps no other record.
            row->SetActive(false);
            pool.emplace_back(row);
        }
    };
    make(TabButtonPool, BtnTableTemplate.Get(), TableParent.Get());
    make(PageButtonPool, BtnTemplate.Get(), ButtonsParent.Get());
    make(LabelPool, LabelTemplate.Get(), LabelsParent.Get());
    make(TogglePool, ToggleTemplate.Get(), ButtonsParent.Get());
    HideAll();
    IsOpened = false;
}

float DebugSettings::ElementWidth() const { return Controller ? Controller->CanvasWidth() : 0; }
float DebugSettings::ElementHeight() const { return Controller ? Controller->CanvasHeight() : 0; }

// ---- Tables and tabs -----------------------------------------------------------------------

void DebugSettings::Repopulate(const std::vector<DebugMenu*>& pages) {
    CreatePools();
    // The mini buttons are built from Tables.MiniButton, so the tables have to be filled first.
    Tables.Repopulate(pages);
    BuildMiniButtons();
}

void DebugSettings::BuildMiniButtons() {
    // HideWidgets does not touch the mini rows, so one build is enough. Repopulate only appends to
    // MiniButton, which keeps the indexes handed out here pointing at the same methods.
    if (MiniButtonsBuilt) return;
    MiniButtonsBuilt = true;
    for (size_t i = 0; i < Tables.MiniButton.size(); ++i)
        AddButton(MiniButtonPool, MiniBtnTemplate.Get(), MiniButtonsParent.Get(), [this](int k) { OnMiniButtonPressed(k); },
                  Tables.MiniButton[i]->Caption(), static_cast<int>(i));
    LayOut(MiniButtonsParent.Get(), 1);
}

void DebugSettings::OpenGUIDebug() {
    // Without this test, a second call would throw the user back to the first tab.
    if (IsOpened) return;
    IsOpened = true;
    HideWidgets(true, true);
    for (size_t i = 0; i < Tables.Menus.size(); ++i) {
        DebugTabInfo tab = TabInfoOf(*Tables.Menus[i]);
        // The index passed on is the position in Menus, not the position among the tabs. With a
        // side page at 1, the tabs carry 0 and 2, and SelectTab still finds the right pages.
        if (!tab.IsSidePage) AddTalbeButton([this](int k) { SelectTab(k); }, static_cast<int>(i), tab.Caption);
    }
    LayOut(TableParent.Get(), 0);
    if (!Tables.Menus.empty()) SelectTab(0);
}

void DebugSettings::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(Tables.Menus.size())) return;
    CurrentMenu = Tables.Menus[static_cast<size_t>(index)];
    // Has to run before the rows are added. With all content rows free, TakeRow hands them out
    // from the front of each pool, so entry k of a table lands in row k. LogRow, OnSliderStep and
    // SetSliderCaption depend on that match when they look up a row by its index.
    HideWidgets(false, true);
    // Returns null for a page with no entries of a kind. Using find instead of operator[] avoids
    // adding empty lists to the tables.
    auto list = [](auto& table, DebugMenu* page) -> decltype(&table.begin()->second) {
        auto it = table.find(page);
        return it == table.end() ? nullptr : &it->second;
    };
    if (auto* toggles = list(Tables.CheckBoxes, CurrentMenu))
        for (size_t k = 0; k < toggles->size(); ++k) {
            const DebugMemberInfo* m = (*toggles)[k];
            DebugValue v = m->Get ? m->Get(*CurrentMenu) : DebugValue{};
            // A null value or one that is not a bool shows as off.
            const bool* on = std::get_if<bool>(&v);
            AddToggle(static_cast<int>(k), ToggleCaption(*m), on && *on, m);
        }
    if (auto* sliders = list(Tables.Sliders, CurrentMenu))
        for (size_t k = 0; k < sliders->size(); ++k) {
            const DebugMemberInfo* m = (*sliders)[k];
            DebugValue v = m->Get ? m->Get(*CurrentMenu) : DebugValue{};
            // Stays 0 when the getter gives neither an int nor a float.
            float value = 0;
            if (auto* i = std::get_if<int>(&v)) value = static_cast<float>(*i);
            else if (auto* f = std::get_if<float>(&v)) value = *f;
            const DebugField field = m->Field.value_or(DebugField{});
            AddSlider(static_cast<int>(k), CapitalsOf(m->Name), field.StartF, field.EndF, value, m->Kind == DebugMemberKind::Int, field.Size);
        }
    // The label starts with the bare value; the next Update rewrites it through LabelText with its
    // name and brackets. The plain strings added after these have no member, so the refresh leaves
    // them as they are.
    if (auto* labels = list(Tables.Labels, CurrentMenu))
        for (const DebugMemberInfo* m : *labels)
            AddLabel(m->Get ? DebugValueText(m->Get(*CurrentMenu)) : "null", m);
    if (auto it = Tables.ShowLabels.find(CurrentMenu); it != Tables.ShowLabels.end() && it->second)
        for (const std::string& s : *it->second) AddLabel(s, nullptr);
    if (auto* buttons = list(Tables.Buttons, CurrentMenu))
        for (size_t k = 0; k < buttons->size(); ++k)
            AddButton(PageButtonPool, BtnTemplate.Get(), ButtonsParent.Get(), [this](int i) { OnButtonPressed(i); }, (*buttons)[k]->Caption(),
                      static_cast<int>(k));
    // Toggles and page buttons share this parent, so they are placed together, two to a line.
    // Layout comes after all rows are added because LayOut counts the active ones.
    LayOut(ButtonsParent.Get(), 2);
    LayOut(LabelsParent.Get(), 1);
    LayOut(ContentLayoutGroup.Get(), 1);
}

void DebugSettings::HideWidgets(bool tabs, bool content) {
    auto hide = [](Pool& pool) {
        for (auto& row : pool)
            if (row) row->SetActive(false);
    };
    if (tabs) hide(TabButtonPool);
    if (content) {
        hide(PageButtonPool);
        hide(TogglePool);
        hide(SliderRowPool);
        hide(LabelPool);
    }
}

// ---- Row builders --------------------------------------------------------------------------

engine::GameObject* DebugSettings::TakeRow(Pool& pool, engine::GameObject* tpl, engine::Transform* parent) {
    // A reused row still carries what its last user set. AddButton and AddToggle therefore clear
    // its callbacks before adding their own, or one press would also run the old action.
    for (auto& row : pool)
        if (row && !row->ActiveSelf()) {
            row->SetActive(true);
            return row.Get();
        }
    if (!tpl) return nullptr;
    engine::GameObject* row = engine::GameObject::Instantiate(*tpl, parent);
    row->SetActive(true);
    pool.emplace_back(row);
    return row;
}

void DebugSettings::AddTalbeButton(std::function<void(int)> action, int index, const std::string& caption) {
    engine::GameObject* row = TakeRow(TabButtonPool, BtnTableTemplate.Get(), TableParent.Get());
    if (!row) return;
    row->SetName("btn_" + GetGameObject()->GetName());
    row->SetActive(true);
    if (auto* button = row->GetComponent<UI::DebugButton>()) {
        button->Clear();
        if (action) button->AddAction(std::move(action), index);
    }
    // The width follows the canvas and the height follows the screen, so both are set each time a
    // tab row is taken.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({ElementWidth() * TabWidthFactor, TabHeightFactor * static_cast<float>(engine::Screen::Height())});
    if (auto* text = RowText(row)) text->SetText(caption);
}

// `index` has to be the position in the table that `action` reads: Buttons of the current page for
// page buttons, MiniButton for mini buttons.
void DebugSettings::AddButton(Pool& pool, engine::GameObject* tpl, engine::Transform* parent, std::function<void(int)> action,
                              const std::string& caption, int index) {
    engine::GameObject* row = TakeRow(pool, tpl, parent);
    if (!row) return;
    if (auto* button = row->GetComponent<UI::DebugButton>()) {
        button->Clear();
        if (action) button->AddAction(std::move(action), index);
    }
    if (auto* text = RowText(row)) text->SetText(caption);
}

void DebugSettings::AddToggle(int index, const std::string& caption, bool isOn, const DebugMemberInfo* member) {
    engine::GameObject* row = TakeRow(TogglePool, ToggleTemplate.Get(), ButtonsParent.Get());
    if (!row) return;
    if (auto* toggle = row->GetComponent<DebugToggle>()) {
        toggle->Clear();
        // The state is set before the handler is attached, so filling a cleared row does not reach
        // OnToggleChanged and write to the page.
        toggle->SetIsOn(isOn);
        toggle->AddAction([this](int i, bool on) { OnToggleChanged(i, on); }, index);
        // RefreshToggles skips toggles without a member, so this link is what keeps the row up to
        // date.
        toggle->MemberInfo = member;
    }
    if (auto* text = RowText(row)) text->SetText(caption);
}

void DebugSettings::AddLabel(const std::string& text, const DebugMemberInfo* member) {
    engine::GameObject* row = TakeRow(LabelPool, LabelTemplate.Get(), LabelsParent.Get());
    engine::GameObject* txt = Child(row, "txt");
    auto* label = txt ? txt->GetComponent<UI::DebugUILabel>() : nullptr;
    if (!label) return;
    // A null member marks fixed text, which RefreshLabels does not overwrite.
    label->MemberInfo = member;
    label->SetText(text);
}

void DebugSettings::AddSlider(int index, const std::string& caption, float min, float max, float value, bool whole, float width) {
    engine::GameObject* row = TakeRow(SliderRowPool, SliderTemplate.Get(), ContentLayoutGroup.Get());
    if (!row) return;
    if (auto* t = Child(row, "txt_slider")) {
        if (auto* text = t->GetComponent<engine::Text>()) text->SetText(caption + ": " + TwoDecimals(value));
    }
    for (auto [name, right] : {std::pair{"btn_left", false}, std::pair{"btn_right", true}})
        if (auto* b = Child(row, name))
            if (auto* button = b->GetComponent<UI::DebugButton>()) button->AddAction([this](int i, bool r) { OnSliderStep(i, r); }, index, right);
    if (auto* slider = row->GetComponentInChildren<DebugSlider>(true)) {
        slider->Clear();
        // The range goes in before the value because the slider holds its value within its limits,
        // and a reused row still has those of an earlier member.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        // Only the width comes from the marker; the height stays as the template set it.
        if (auto* rect = slider->GetGameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({width, rect->GetSizeDelta().y});
        // Showing the current value is not a user change, so it is set without notification, and
        // the handler is attached only at the end.
        slider->SetValueWithoutNotify(value);
        slider->SetWholeNumbers(whole);
        slider->onValueChanged.RemoveAllListeners();
        slider->AddAction([this](int i, float v) { OnSliderChanged(i, v); }, index, caption);
    }
}

void DebugSettings::AddSideButton(const std::string& caption, int index, bool isLeft) {
    Pool& pool = isLeft ? LeftSideButtonPool : RightSideButtonPool;
    engine::Transform* parent = isLeft ? LeftLayoutGroup.Get() : RightLayoutGroup.Get();
    engine::GameObject* row = nullptr;
    for (auto& r : pool)
        if (r && !r->ActiveSelf()) {
            row = r.Get();
            row->SetActive(true);
            // The action for this use is added further down for new and reused rows alike, so the
            // old one has to go here.
            if (auto* b = row->GetComponent<UI::DebugButton>()) b->Clear();
            break;
        }
    // Side buttons have no template: the first use builds the object, its background and its
    // caption in code, and later uses find it in the pool.
    if (!row) {
        row = engine::GameObject::Create("btn_" + GetGameObject()->GetName());
        row->SetLayer(5);
        row->GetTransform()->SetParent(parent, false);
        auto* rect = row->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        auto* image = row->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0.3f});
        row->AddComponent<UI::DebugButton>();
        engine::GameObject* txt = engine::GameObject::Create("txt_" + GetGameObject()->GetName());
        txt->SetLayer(5);
        txt->GetTransform()->SetParent(row->GetTransform(), false);
        auto* trect = txt->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the caption over the whole
        // button, whatever the button's size.
        trect->SetAnchorMin({0, 0});
        trect->SetAnchorMax({1, 1});
        trect->SetSizeDelta({0, 0});
        auto* text = txt->AddComponent<engine::Text>();
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(20);
        text->SetResizeTextMaxSize(50);
        text->SetFontSize(30);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The caption covers the button, so it must not take the pointer events meant for the
        // button beneath it.
        text->SetRaycastTarget(false);
        pool.emplace_back(row);
    }
    if (auto* button = row->GetComponent<UI::DebugButton>())
        button->AddAction([this, isLeft](int i) { isLeft ? OnLeftButtonPressed(i) : OnRightButtonPressed(i); }, index);
    if (auto* text = RowText(row)) text->SetText(caption);
}

void DebugSettings::ShowLeftAndRightPanel() {
    // Hides the rows of both panels first, so repeated calls reuse them instead of stacking new
    // ones, and button b again takes row b.
    for (Pool* pool : {&LeftSideButtonPool, &RightSideButtonPool})
        for (auto& row : *pool)
            if (row) row->SetActive(false);
    for (auto [page, left] : {std::pair{LeftDebuggableObject, true}, std::pair{RightDebuggableObject, false}}) {
        // A missing side page counts as "no buttons", and its panel stays empty.
        auto it = page ? Tables.Buttons.find(page) : Tables.Buttons.end();
        if (it == Tables.Buttons.end()) continue;
        for (size_t b = 0; b < it->second.size(); ++b) AddSideButton(it->second[b]->Caption(), static_cast<int>(b), left);
        LayOut(left ? LeftLayoutGroup.Get() : RightLayoutGroup.Get(), 1);
    }
}

// Rows are stacked from the parent's top edge, `columns` to a line (0: all in one line).
void DebugSettings::LayOut(engine::Transform* parent, int columns) {
    if (!parent) return;
    int n = 0;
    for (int c = 0; c < parent->GetChildCount(); ++c) {
        engine::GameObject* go = parent->GetChild(c)->GetGameObject();
        auto* rect = go->GetComponent<engine::RectTransform>();
        // Hidden pool rows take no place, so they leave no gaps between the visible ones.
        if (!go->ActiveSelf() || !rect) continue;
        const engine::Vector2 size = rect->GetSizeDelta();
        // Anchors and pivot all sit at the top left, so x grows to the right and lines go down
        // through negative y.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        const int col = columns > 0 ? n % columns : n;
        const int line = columns > 0 ? n / columns : 0;
        rect->SetAnchoredPosition({static_cast<float>(col) * (size.x + 4), -static_cast<float>(line) * (size.y + 4)});
        ++n;
    }
}

// ---- Handlers ------------------------------------------------------------------------------

void DebugSettings::LogRow(const Pool& pool, int i, std::string_view suffix, const char* child) const {
    engine::GameObject* row = At(pool, i);
    engine::Text* text = nullptr;
    // Slider rows name the child that holds their caption; other rows use the text RowText finds.
    // Without a text, the line is still logged with an empty caption.
    if (child) {
        if (auto* c = Child(row, child)) text = c->GetComponent<engine::Text>();
    } else {
        text = RowText(row);
    }
    engine::Debug::Log(std::string(LogPrefix) + (text ? text->GetText() : std::string()) + std::string(suffix));
}

// A failing page action ends that action only; the menu stays usable.
void DebugSettings::Invoke(DebugMenu* page, const DebugMethodInfo* method) {
    if (!page || !method || !method->Invoke) return;
    try {
        method->Invoke(*page);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(LogPrefix) + method->Name + ": " + e.what());
    }
}

void DebugSettings::OnButtonPressed(int i) {
    LogRow(PageButtonPool, i, " button pressed");
    auto it = Tables.Buttons.find(CurrentMenu);
    // The index was fixed when SelectTab built the rows, so it is valid only together with the
    // same CurrentMenu; the range test turns an index outside the list into no action.
    if (it != Tables.Buttons.end() && i >= 0 && i < static_cast<int>(it->second.size())) Invoke(CurrentMenu, it->second[static_cast<size_t>(i)]);
}

void DebugSettings::OnMiniButtonPressed(int i) {
    LogRow(MiniButtonPool, i, " Mini button pressed");
    // The page comes from MiniButtonObj, not CurrentMenu, so a mini button acts on its own page
    // whichever tab is selected.
    if (i >= 0 && i < static_cast<int>(Tables.MiniButton.size()))
        Invoke(Tables.MiniButtonObj[static_cast<size_t>(i)], Tables.MiniButton[static_cast<size_t>(i)]);
}

void DebugSettings::OnLeftButtonPressed(int i) {
    LogRow(LeftSideButtonPool, i, " button pressed");
    auto it = Tables.Buttons.find(LeftDebuggableObject);
    // Side buttons work on the side page directly and do not depend on the selected tab.
    if (it != Tables.Buttons.end() && i >= 0 && i < static_cast<int>(it->second.size()))
        Invoke(LeftDebuggableObject, it->second[static_cast<size_t>(i)]);
}

void DebugSettings::OnRightButtonPressed(int i) {
    LogRow(RightSideButtonPool, i, " button pressed");
    auto it = Tables.Buttons.find(RightDebuggableObject);
    if (it != Tables.Buttons.end() && i >= 0 && i < static_cast<int>(it->second.size()))
        Invoke(RightDebuggableObject, it->second[static_cast<size_t>(i)]);
}

void DebugSettings::OnToggleChanged(int i, bool state) {
    LogRow(TogglePool, i, " toggle pressed");
    auto it = Tables.CheckBoxes.find(CurrentMenu);
    if (it != Tables.CheckBoxes.end() && i >= 0 && i < static_cast<int>(it->second.size())) SetMemberValue(it->second[static_cast<size_t>(i)], state);
}

void DebugSettings::OnSliderChanged(int i, float value) {
    LogRow(SliderRowPool, i, " slider change", "txt_slider");
    auto it = Tables.Sliders.find(CurrentMenu);
    if (it != Tables.Sliders.end() && i >= 0 && i < static_cast<int>(it->second.size())) {
        const DebugMemberInfo* m = it->second[static_cast<size_t>(i)];
        // Passing an int keeps the stored alternative in line with the member's type. The fraction
        // is dropped toward zero: 2.7 gives 2 and -2.7 gives -2.
        if (m->Kind == DebugMemberKind::Int) SetMemberValue(m, static_cast<int>(std::trunc(value)));
        else SetMemberValue(m, value);
    }
    // The caption follows the slider even when the member could not be written.
    SetSliderCaption(i, value);
}

// The member takes the value the slider shows after its clamp, not the raw step.
void DebugSettings::OnSliderStep(int i, bool isRight) {
    engine::GameObject* row = At(SliderRowPool, i);
    auto* s = row ? row->GetComponentInChildren<DebugSlider>(true) : nullptr;
    if (!s) return;
    if ((isRight && s->Value == s->GetMaxValue()) || (!isRight && s->Value == 0)) return;
    LogRow(SliderRowPool, i, " slider change", "txt_slider");
    const float v = s->Value + (isRight ? 1.0f : -1.0f);
    s->SetValue(v);
    const float shown = s->GetValue();
    // Value is where the next step starts, so it has to follow the clamped position. With a
    // maximum of 10 and Value at 9.5, a step right asks for 10.5, shows 10 and stores 10; another
    // step right then returns early.
    s->Value = shown;
    auto it = Tables.Sliders.find(CurrentMenu);
    if (it != Tables.Sliders.end() && i >= 0 && i < static_cast<int>(it->second.size())) {
        const DebugMemberInfo* m = it->second[static_cast<size_t>(i)];
        if (m->Kind == DebugMemberKind::Int) SetMemberValue(m, static_cast<int>(std::trunc(shown)));
        else SetMemberValue(m, shown);
    }
    SetSliderCaption(i, shown);
}

// Keeps the caption in the form AddSlider gave it: with SliderInfo "MS" and 2.5 the text becomes
// "MS: 2.50". The number is the one passed in, not one read back from the member.
void DebugSettings::SetSliderCaption(int i, float v) {
    engine::GameObject* row = At(SliderRowPool, i);
    auto* s = row ? row->GetComponentInChildren<DebugSlider>(true) : nullptr;
    if (auto* t = Child(row, "txt_slider"))
        if (auto* text = t->GetComponent<engine::Text>()) text->SetText((s ? s->SliderInfo : std::string()) + ": " + TwoDecimals(v));
}

void DebugSettings::SetMemberValue(const DebugMemberInfo* member, const DebugValue& value) {
    // Set is empty for a read-only property, so the write is dropped. A toggle then returns to the
    // member's real state at the next refresh, while a slider has no such refresh and stays where
    // it was moved.
    if (!member || !member->Set || !CurrentMenu) return;
    // Setters are page code; an exception derived from std::exception is logged here instead of
    // passing into the widget's callback.
    try {
        member->Set(*CurrentMenu, value);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(LogPrefix) + member->Name + ": " + e.what());
    }
}

// ---- Every frame ---------------------------------------------------------------------------

void DebugSettings::Update() {
    // Getters run page code, so none are called while the menu is closed or its object is
    // inactive.
    if (!IsOpened || !GetGameObject()->ActiveInHierarchy()) return;
    RefreshLabels();
    RefreshToggles();
}

void DebugSettings::RefreshLabels() {
    for (auto& row : LabelPool) {
        if (!row || !row->ActiveSelf()) continue;
        engine::GameObject* txt = Child(row.Get(), "txt");
        auto* label = txt ? txt->GetComponent<UI::DebugUILabel>() : nullptr;
        // This runs every frame for each live label on show, so the getters behind labels should
        // be cheap and free of side effects.
        if (label && label->MemberInfo && CurrentMenu) label->SetText(LabelText(*label->MemberInfo, *CurrentMenu));
    }
}

void DebugSettings::RefreshToggles() {
    for (auto& row : TogglePool) {
        if (!row || !row->ActiveSelf()) continue;
        auto* toggle = row->GetComponent<DebugToggle>();
        if (!toggle || !toggle->MemberInfo || !toggle->MemberInfo->Get || !CurrentMenu) continue;
        DebugValue v = toggle->MemberInfo->Get(*CurrentMenu);
        // A value that is not a bool leaves the toggle as it is.
        if (const bool* on = std::get_if<bool>(&v)) toggle->SetIsOn(*on);
    }
}

// Lists the captions in pool order, not screen order, and leaves out hidden rows and rows without
// a text.
std::vector<std::string> DebugSettings::ActiveCaptions(const Pool& pool) {
    std::vector<std::string> out;
    for (const auto& row : pool)
        if (row && row->ActiveSelf())
            if (auto* text = RowText(row.Get())) out.push_back(text->GetText());
    return out;
}

} // namespace CommonGameModule::GM
