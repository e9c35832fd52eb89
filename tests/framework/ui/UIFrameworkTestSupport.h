/*
 * Builds the scene and files that UI tests start from, and records the UI messages sent while they
 * run. SetUp writes resources and bundles first, starts the resource module over them, then
 * creates the canvas, camera and event system and subscribes the message log. The UI module is not
 * started there: a test calls StartUI once it wants the UI root loaded. After that it can compare
 * the messages list with what it expects.
 */
#pragma once
// A world for the UI framework's tests: the classic resource module over real bundles (the UI
// root and screen templates), the UI canvas tagged "GFUICanvas" with its camera, the shipped
// built-in resources, and the UI module initialised on top.
#include "engine/assets/GameObjectTemplate.h"
#include "engine/log/AsciiText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "tests/framework/resources/ResourcesModuleTestSupport.h"
#include "tests/framework/ui/UIRootTemplate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace uitest {

/// The repository's shipped sources.
inline std::filesystem::path SourceAssets() { return GF_SOURCE_ASSETS_DIR; }

/// A screen template: a stretched rectangle with an image, an outlet naming its child "Title".
inline std::unique_ptr<engine::GameObjectTemplate> ScreenTemplate(const std::string& name) {
    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes. The
    // outlet path "Title" has to match the child's name at the end of the text.
    return engine::GameObjectTemplate::FromJson(name, R"({"name": ")" + name + R"(", "components": [
        {"type": "engine.RectTransform"}, {"type": "engine.Image"},
        {"type": "GameFramework.UIOutlet", "fields": {"entries": [{"Name": "Title", "Path": "Title"}]}}],
        "children": [{"name": "Title", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]}]})");
}

class UIFrameworkTest : public resmoduletest::ResourcesModuleTest {
protected:
    void SetUp() override {
        ResourcesModuleTest::SetUp();
        std::filesystem::copy(SourceAssets() / "resources", persistentFolder / "install" / "Resources",
                              std::filesystem::copy_options::recursive);
        auto root = MakeUIRootTemplate();
        AddBundle("ui/uiroot.prefab.pakx", {root.get()});
        for (const char* screen : {"HallUI", "ShopUI", "TipUI"}) {
            auto tpl = ScreenTemplate(screen);
            // Only the bundle path is lower case: HallUI becomes ui/test/hallui.prefab.pakx, while
            // the template inside keeps the name HallUI.
            AddBundle("ui/test/" + engine::AsciiText::Lower(screen) + ".prefab.pakx", {tpl.get()});
        }
        // Comes after all the bundles have been added, so the module starts with the complete set.
        StartModule();
        canvasObject = engine::GameObject::Create("UICanvas");
        canvasObject->SetTag("GFUICanvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetMatchWidthOrHeight(1.0f);
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->GetTransform()->SetParent(canvasObject->GetTransform(), false);
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        for (const char* message : {"OpenUI", "CloseUI", "GF_LoadUIOver", "GF_VisibleUI"})
            GameFramework::MsgDispatcher::AddEventListener(message, GameFramework::EventHandler::From(this, message, [this, message](const GameFramework::ObjectArray* args) {
                // Builds one line for each message from its name, the screen's class name and an
                // optional flag, such as "GF_VisibleUI:HallUI:true" for a screen whose ClassName()
                // is HallUI. Arguments of other types add nothing. The captured message points to
                // a string literal, so it stays valid after the loop.
                std::string line = message;
                if (args && !args->empty())
                    if (auto* ui = (*args)[0].As<GameFramework::BaseUI*>()) line += ":" + (*ui)->ClassName();
                if (args && args->size() > 1)
                    if (auto* b = (*args)[1].As<bool>()) line += *b ? ":true" : ":false";
                messages.push_back(line);
            }));
    }

    /// Initialises the UI module and runs frames until its root has loaded.
    GameFramework::UIModule* StartUI() {
        ui = GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
        bool ready = false;
        GameFramework::GameFrameEntry::Initialize(ui, [&ready] { ready = true; });
        // Loading takes several frames, so frames run until the callback reports success, with
        // fifty as the limit to keep a failed load from hanging the test.
        for (int i = 0; i < 50 && !ready; ++i) Frame();
        // An EXPECT, because the fatal ASSERT macros only work in functions returning void; the
        // module is returned even when loading failed.
        EXPECT_TRUE(ready) << "the UI root did not load";
        return ui;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    // Null until StartUI has run.
    GameFramework::UIModule* ui = nullptr;
    // In the order of arrival, starting with whatever is sent after SetUp subscribes.
    std::vector<std::string> messages;
};

} // namespace uitest
