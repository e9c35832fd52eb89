/*
 * Drives the loading screen from the update hub: Awake finds the parts and subscribes, OnUpdate
 * moves the bar and ring each frame, and Dispose unsubscribes. The bar is only a show of progress,
 * as its fill doesn't depend on the map. The "MapComplete" message sets a flag, and the next
 * OnUpdate acts on it and closes the screen.
 */
#include "game/screens/boot/LoadingUI.h"

#include "game/data/hub/MVRModule.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenPart.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

LoadingUI::LoadingUI() {
    UINode = GameFramework::EUINode::UIMessage;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void LoadingUI::Awake() {
    // The start gate waits for the loading screen among its steps.
    MVRModule::EneterGame(MVRModule::MVRStartModule::LoadingUI);
    loadingProcess = ScreenPart<engine::Slider>(*this, "loadingProcess");
    Logo = ScreenPart<engine::Image>(*this, "Logo");
    processbg = ScreenPart<engine::Image>(*this, "processbg");
    loadingtip = ScreenPart<engine::Text>(*this, "loadingtip");
    process = ScreenPart<RQDFramework::UI::LangText>(*this, "process");
    m_done = false;
    // Written directly, because the listener that keeps the text in step with the bar is added
    // only after the bar is set to 0.
    if (process) process->SetValue("0%");
    if (loadingProcess) {
        loadingProcess->SetValue(0);
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        loadingProcess->onValueChanged.AddListener([weak](float value) {
            auto self = weak.lock();
            if (!self || self->m_isDispose) return;
            auto* screen = static_cast<LoadingUI*>(self.get());
            if (screen->process) screen->process->SetValue(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
        });
    }
    MsgDispatcher::AddEventListener("MapComplete", EventHandler::From(this, &LoadingUI::OnMapComplete));
    m_updateId = GameFramework::UpdateManager::AddHandle(GameFramework::UpdateHandle::From(this, &LoadingUI::OnUpdate));
}

void LoadingUI::OnMapComplete(const GameFramework::ObjectArray* /*args*/) { m_done = true; }

void LoadingUI::OnUpdate() {
    if (m_isDispose) return;
    if (processbg) {
        engine::Transform* t = processbg->GetGameObject()->GetTransform();
        // Five degrees a call, so a full turn takes 72 frames whatever their length.
        t->SetLocalRotation(t->GetLocalRotation() * engine::Quaternion::AngleAxis(-5, {0, 0, 1}));
    }
    if (loadingProcess) loadingProcess->SetValue(std::min(1.0f, loadingProcess->GetValue() + 0.01f));
    if (m_done) {
        // Filling the bar first lets the listener bring the percentage to the end before the
        // screen closes.
        if (loadingProcess) loadingProcess->SetValue(1);
        CloseSelf();
    }
}

void LoadingUI::Dispose() {
    // Both subscriptions are removed with handles built from the same object and method as in
    // Awake, before the base is disposed.
    GameFramework::UpdateManager::RemoveHandle(GameFramework::UpdateHandle::From(this, &LoadingUI::OnUpdate));
    MsgDispatcher::RemoveEventListener("MapComplete", EventHandler::From(this, &LoadingUI::OnMapComplete));
    BaseUI::Dispose();
}

} // namespace Proj_ylm
