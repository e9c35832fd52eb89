/*
 * Starts the GM menu and moves it between its states. Awake discovers the pages, wires the buttons
 * and inputs, initialises the pages and hands them to the view; after that Update and OnDestroy
 * pass the frame and the teardown on to the discovered pages. The mini panel and the full view are
 * switched as a pair, one shown while the other is hidden. The side panel's visibility and the
 * menu layout are kept in UserDataPrefs, so they carry over between runs.
 */
#include "debug/gm/DebugSettingsController.h"

#include "debug/gm/DebugSettings.h"
#include "engine/app/Application.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AssemblyUtility.h"
#include "framework/data/Json.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/UIModule.h"

#include <exception>

namespace CommonGameModule::GM {

using GameFramework::UserDataPrefs;

// ---- Start ---------------------------------------------------------------------------------

void DebugSettingsController::Awake() {
    // A second pass would add the listeners twice and discover the pages again. The flag is set
    // before the work starts, so a discovery that threw is not tried again.
    if (m_started) return;
    m_started = true;
    s_Instance = this;
    bool discovered = false;
    try {
        DiscoverMenus();
        discovered = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    // This runs ahead of the discovery check, so the canvas size is filled in even when discovery
    // threw. Past that check a failed start wires no buttons and initialises no pages.
    if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>())
        if (ui->canvas)
            if (auto* scaler = ui->canvas->GetComponent<engine::CanvasScaler>()) CanvasScaler = scaler->GetReferenceResolution();
    if (!discovered) return;
    if (MaxWinButton) MaxWinButton->onClick.AddListener([this] { OnClickDBGButton(); });
    if (DropDownButton) DropDownButton->onClick.AddListener([this] { OnClickDropDown(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
    if (btnMinimize) btnMinimize->onClick.AddListener([this] { OnClickMinimize(); });
    // The two inputs mirror each other through SetTextWithoutNotify. A setter that notified would
    // make the two listeners call each other back.
    if (textInputField)
        textInputField->onValueChanged.AddListener([this](const std::string& text) {
            if (textMiniInputField) textMiniInputField->SetTextWithoutNotify(text);
        });
    if (textMiniInputField)
        textMiniInputField->onValueChanged.AddListener([this](const std::string& text) {
            if (textInputField) textInputField->SetTextWithoutNotify(text);
        });
    GM::DebugSettings* view = DebugSettings.Get();
    if (view) view->Controller = this;
    // One try covers the whole loop, so the first Init that throws ends it. With three pages and a
    // throw in the second, InitedMenus holds one page and Repopulate is not called, but the view
    // is still hidden and the side panel still set below.
    try {
        for (DebugMenu* page : DiscoveredMenus) {
            page->Init();
            InitedMenus.push_back(page);
            // The back pointers are filled after Init returns, so a page's Init runs before this
            // loop has set them.
            page->DebugSettingsController = this;
            page->DebugSettings = view;
        }
        if (view) view->Repopulate(InitedMenus);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    if (view) view->GetGameObject()->SetActive(false);
    // Passing false applies the stored choice without flipping it.
    SwitchSidingDebug(false);
    FitToReferenceResolution();
}

void DebugSettingsController::DiscoverMenus() {
    auto module = GameFramework::Utility::AssemblyUtility::LoadGameAssembly();
    // A missing assembly is not an error here: Awake carries on with no pages and still wires the
    // buttons.
    if (!module) return;
    GM::DiscoveredMenus found = GM::DiscoverMenus(*module, SidePages);
    if (auto* view = DebugSettings.Get()) {
        view->LeftDebuggableObject = found.Left;
        view->RightDebuggableObject = found.Right;
    }
    for (auto& page : found.Menus) {
        // The raw pointer is taken before the move, which leaves page null. It stays valid as
        // OwnedMenus grows, because moving a unique_ptr does not move the object it owns.
        DiscoveredMenus.push_back(page.get());
        OwnedMenus.push_back(std::move(page));
    }
}

void DebugSettingsController::FitToReferenceResolution() {
    if (CanvasScaler.x != 540 || CanvasScaler.y != 960) return;
    engine::Transform* parent = GetTransform()->GetParent();
    auto* rect = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({1080, 1920});
    // The mean of the width and height ratios: (0.5 + 0.5) / 2 = 0.5. At that scale the 1080 x
    // 1920 parent covers exactly the 540 x 960 reference area.
    const float scale = (540.0f / 1080.0f + 960.0f / 1920.0f) / 2.0f;
    parent->SetLocalScale({scale, scale, scale});
}

void DebugSettingsController::Update() {
    for (DebugMenu* page : DiscoveredMenus) page->OnUpdate();
}

void DebugSettingsController::OnDestroy() {
    for (DebugMenu* page : DiscoveredMenus) page->OnDispose();
    // The check keeps the registration of a newer controller when an older one is destroyed after
    // it.
    if (s_Instance == this) s_Instance = nullptr;
}

// ---- States --------------------------------------------------------------------------------

void DebugSettingsController::OnOpen() {
    if (MiniPanel) MiniPanel->SetActive(true);
    if (DebugSettings) DebugSettings->GetGameObject()->SetActive(false);
}

void DebugSettingsController::OnClickDBGButton() {
    if (MiniPanel) MiniPanel->SetActive(false);
    if (DebugSettings) {
        // The object is activated first, so OpenGUIDebug works on an active view.
        DebugSettings->GetGameObject()->SetActive(true);
        DebugSettings->OpenGUIDebug();
    }
}

void DebugSettingsController::OnClickMinimize() {
    if (DebugSettings) DebugSettings->GetGameObject()->SetActive(false);
    if (MiniPanel) MiniPanel->SetActive(true);
}

void DebugSettingsController::OnClickClose() { GetGameObject()->SetActive(false); }

void DebugSettingsController::OnClickDropDown() {
    engine::GameObject* folded = nullptr;
    if (DropDownButton && DropDownButton->GetTransform()->GetChildCount() > 1)
        folded = DropDownButton->GetTransform()->GetChild(1)->GetGameObject();
    // Holds the state before the click. The button's second child is shown while the panel is
    // closed, and the mini input is shown while it is open, so the three objects switch together.
    const bool open = DropDownPanel && DropDownPanel->ActiveSelf();
    if (folded) folded->SetActive(open);
    if (DropDownPanel) DropDownPanel->SetActive(!open);
    if (textMiniInputField) textMiniInputField->GetGameObject()->SetActive(!open);
}

void DebugSettingsController::SwitchSidingDebug(bool toggle) {
    // The inequality works as an exclusive or: false keeps the stored choice and true flips it.
    // Stored 1 with true gives hidden and writes 0; with nothing stored, the first flip shows the
    // panel and writes 1.
    const bool shown = (UserDataPrefs::GetInt(SidingKey, 0) == 1) != toggle;
    if (SidingPanel) SidingPanel->SetActive(shown);
    if (shown && DebugSettings) DebugSettings->ShowLeftAndRightPanel();
    UserDataPrefs::SetInt(SidingKey, shown ? 1 : 0);
}

void DebugSettingsController::ShowLangChangeUI() {
    auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("GMChangeLang");
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    if (tpl && canvas) {
        engine::GameObject* panel = tpl->Instantiate(canvas->GetTransform());
        panel->GetTransform()->SetLocalScale({1, 1, 1});
        panel->GetTransform()->SetLocalPosition({0, 0, 0});
        panel->SetActive(true);
    }
    // Minimising happens even when the template or the canvas was not found.
    OnClickMinimize();
}

// ---- Stored layout -------------------------------------------------------------------------

void DebugSettingsController::GetLocalData() {
    auto defaults = [] {
        DebugMenuData data;
        data.Height = static_cast<float>(engine::Screen::Height());
        data.Width = static_cast<float>(engine::Screen::Width());
        data.ElementHeight = 50;
        return data;
    };
    if (!UserDataPrefs::HasKey(LocalDataKey)) {
        LocalData = defaults();
        SaveLocalData();
        return;
    }
    std::string text = UserDataPrefs::GetString(LocalDataKey);
    // An empty result and an exception both fall through to the warning and the defaults, which is
    // why the catch body does nothing.
    try {
        if (auto data = GameFramework::Json::ToObject<DebugMenuData>(text)) {
            LocalData = *data;
            return;
        }
    } catch (const std::exception&) {
    }
    engine::Debug::LogWarning("GetLocalData---stored layout cannot be read, defaults used");
    LocalData = defaults();
}

void DebugSettingsController::SaveLocalData() {
    if (!LocalData) {
        engine::Debug::LogError("SaveLocalData---LocalData == null");
        return;
    }
    UserDataPrefs::SetString(LocalDataKey, GameFramework::Json::ToJson(*LocalData));
}

} // namespace CommonGameModule::GM
