#pragma once

#include "debug/gm/DebugMenu.h"
#include "debug/gm/DebugMenuCatalog.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace CommonGameModule::GM {

class DebugSettings;

/// The GM menu's owner on the GM object template: finds and runs the pages, switches between
/// the mini panel and the full menu, mirrors the two inputs and drives the side panel.
class DebugSettingsController : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.GM.DebugSettingsController")

public:
    static DebugSettingsController* Instance() { return s_Instance; }

    // Set in the template.
    engine::Ref<GM::DebugSettings> DebugSettings;
    engine::Ref<engine::GameObject> MiniPanel;
    engine::Ref<engine::GameObject> DropDownPanel;
    engine::Ref<engine::GameObject> SidingPanel;
    /// The main text input the page buttons read.
    engine::Ref<engine::InputField> textInputField;
    engine::Ref<engine::InputField> textMiniInputField;
    engine::Ref<engine::Button> MaxWinButton;
    engine::Ref<engine::Button> DropDownButton;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnMinimize;

    /// The canvas's reference resolution at creation; (0, 0) without a canvas.
    engine::Vector2 CanvasScaler;
    float CanvasWidth() const { return CanvasScaler.x; }
    float CanvasHeight() const { return CanvasScaler.y; }

    /// The menu's stored layout, set by GetLocalData.
    std::optional<DebugMenuData> LocalData;
    static constexpr std::string_view LocalDataKey = "GM.LocalData";
    static constexpr std::string_view SidingKey = "ShowingSidingDebug";

    std::vector<std::unique_ptr<DebugMenu>> OwnedMenus;
    std::vector<DebugMenu*> DiscoveredMenus;
    std::vector<DebugMenu*> InitedMenus;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnOpen();
    void OnClickDBGButton();
    void OnClickMinimize();
    void OnClickClose();
    void OnClickDropDown();
    void SwitchSidingDebug(bool toggle);
    void ShowSidingDebug(int /*value*/) { SwitchSidingDebug(true); }
    void ShowLangChangeUI();

    /// Reads the stored layout; when none is stored, the screen's size and rows 50 high are
    /// stored. A stored text that cannot be read gives those defaults and a warning, and stays.
    void GetLocalData();
    /// Stores LocalData as JSON; without it logs an error and stores nothing.
    void SaveLocalData();

    template <class T>
    T* GetDebugMenu() const {
        for (DebugMenu* m : DiscoveredMenus)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }

    /// Creates the game's side pages; set by the game's page registration.
    static inline SidePageFactory SidePages;

private:
    void DiscoverMenus();
    void FitToReferenceResolution();

    static inline DebugSettingsController* s_Instance = nullptr;
    bool m_started = false;
};

} // namespace CommonGameModule::GM
