/*
 * Declares the view that shows the selected GM page, plus a left and a right side page, as rows
 * taken from object pools. The controller feeds it in a fixed order: the side pages during
 * discovery, then the Controller pointer, then the initialised pages through Repopulate, after
 * which it deactivates the view's object. Opening the full menu activates that object first and
 * calls OpenGUIDebug second. The DebugMenu pointers kept here are plain and own nothing; the
 * discovered pages live in the controller's OwnedMenus.
 */
#pragma once

#include "debug/gm/DebugMenuCatalog.h"
#include "debug/gm/DebugWidgets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace CommonGameModule::GM {

// A forward declaration is enough because the class holds just a pointer. The controller's header
// forward-declares DebugSettings in the same way, so neither header has to include the other.
class DebugSettingsController;

/// The GM menu's view: turns the selected page's marked members into pooled rows and runs the
/// rows' events against the page.
class DebugSettings : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.GM.DebugSettings")

public:
    static constexpr float TabWidthFactor = 0.2f;
    static constexpr float TabHeightFactor = 0.05f;
    static constexpr std::string_view LogPrefix = "Debug Settings---";

    // Set in the template.
    engine::Ref<engine::Transform> TableParent;
    engine::Ref<engine::Transform> ContentLayoutGroup;
    engine::Ref<engine::Transform> ButtonsParent;
    engine::Ref<engine::Transform> MiniButtonsParent;
    engine::Ref<engine::Transform> LabelsParent;
    engine::Ref<engine::Transform> LeftLayoutGroup;
    engine::Ref<engine::Transform> RightLayoutGroup;
    engine::Ref<engine::GameObject> BtnTableTemplate;
    engine::Ref<engine::GameObject> BtnTemplate;
    engine::Ref<engine::GameObject> MiniBtnTemplate;
    engine::Ref<engine::GameObject> LabelTemplate;
    engine::Ref<engine::GameObject> ToggleTemplate;
    engine::Ref<engine::GameObject> SliderTemplate;

    DebugMenuTables Tables;
    // A row's position in its pool is its identity for the row handlers below, so reordering or
    // erasing entries would send events to a different row.
    std::vector<engine::Ref<engine::GameObject>> TabButtonPool, PageButtonPool, TogglePool, SliderRowPool, LabelPool,
        MiniButtonPool, LeftSideButtonPool, RightSideButtonPool;
    DebugMenu* CurrentMenu = nullptr;
    bool IsOpened = false;
    bool MiniButtonsBuilt = false;
    // Both side pages are written by the controller's DiscoverMenus, before a page's Init runs.
    // They stay null when the game assembly cannot be loaded.
    DebugMenu* LeftDebuggableObject = nullptr;
    DebugMenu* RightDebuggableObject = nullptr;
    // Assigned in the controller's Awake ahead of Repopulate, so it can already be used there;
    // null until then.
    DebugSettingsController* Controller = nullptr;

    void Awake() override;
    void Update() override;

    // Receives the pages whose Init has finished. The controller skips this call when one of the
    // Init calls throws.
    void Repopulate(const std::vector<DebugMenu*>& pages);
    virtual void OpenGUIDebug();
    // Goes through the virtual HideAll, so overriding HideAll also changes what closing does.
    virtual void CloseGUIDebug() { HideAll(); }
    virtual void HideAll() { HideWidgets(true, true); }
    void SelectTab(int index);
    // The controller calls this whenever it sets the side panel to shown. That includes start-up
    // with a stored flag of 1, when the view's own object has already been deactivated.
    void ShowLeftAndRightPanel();
    void AddTalbeButton(std::function<void(int)> action, int index, const std::string& caption);

    float ElementWidth() const;
    float ElementHeight() const;

    // Row handlers, by row index in their pool.
    void OnButtonPressed(int i);
    void OnMiniButtonPressed(int i);
    void OnLeftButtonPressed(int i);
    void OnRightButtonPressed(int i);
    void OnToggleChanged(int i, bool state);
    void OnSliderChanged(int i, float value);
    void OnSliderStep(int i, bool isRight);

    /// The captions of the active rows of a pool, in pool order (tests, journeys).
    static std::vector<std::string> ActiveCaptions(const std::vector<engine::Ref<engine::GameObject>>& pool);

private:
    void CreatePools();
    void HideWidgets(bool tabs, bool content);
    void BuildMiniButtons();
    engine::GameObject* TakeRow(std::vector<engine::Ref<engine::GameObject>>& pool, engine::GameObject* tpl, engine::Transform* parent);
    void AddButton(std::vector<engine::Ref<engine::GameObject>>& pool, engine::GameObject* tpl, engine::Transform* parent,
                   std::function<void(int)> action, const std::string& caption, int index);
    void AddToggle(int index, const std::string& caption, bool isOn, const DebugMemberInfo* member);
    void AddLabel(const std::string& text, const DebugMemberInfo* member);
    void AddSlider(int index, const std::string& caption, float min, float max, float value, bool whole, float width);
    void AddSideButton(const std::string& caption, int index, bool isLeft);
    void SetSliderCaption(int i, float v);
    void SetMemberValue(const DebugMemberInfo* member, const DebugValue& value);
    void LogRow(const std::vector<engine::Ref<engine::GameObject>>& pool, int i, std::string_view suffix, const char* child = nullptr) const;
    void Invoke(DebugMenu* page, const DebugMethodInfo* method);
    void RefreshLabels();
    void RefreshToggles();
    static void LayOut(engine::Transform* parent, int columns);

    bool m_poolsCreated = false;
};

} // namespace CommonGameModule::GM
