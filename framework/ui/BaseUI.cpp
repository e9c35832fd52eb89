/*
 * Runs a screen from load request to teardown. BeginOpen asks UIModule for the window,
 * OnWindowLoaded binds and orders it, and OpenRoutine plays the animation and announces it;
 * CloseRoutine reverses this and gives the resources back. Loads and routines can outlast the
 * caller's interest, so m_isDispose and the shared or weak pointers decide whether a late step
 * still applies.
 */
#include "framework/ui/BaseUI.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/data/AppSetting.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/ui/UIModule.h"
#include "platform/bundlepkg/AssetHandle.h"

namespace GameFramework {

namespace {
std::shared_ptr<BaseUI> Shared(BaseUI* ui) { return std::static_pointer_cast<BaseUI>(ui->shared_from_this()); }
} // namespace

// Uses only the last namespace segment: Game.UI.Shop.ShopPanel gives Shop/ShopPanel. A namespace
// without a dot is used whole.
std::string BaseUI::PathOf(std::string_view fullTypeName) {
    std::string_view ns = engine::TypeNamespace(fullTypeName);
    auto dot = ns.rfind('.');
    std::string_view last = dot == std::string_view::npos ? ns : ns.substr(dot + 1);
    return std::string(last) + "/" + std::string(engine::ShortTypeName(fullTypeName));
}

std::string BaseUI::UIPath() const { return PathOf(GetTypeName()); }

void BaseUI::BeginOpen(ObjectArray args) {
    _args = std::move(args);
    showLoading();
    // The load holds the screen only weakly. If the screen is gone when the window arrives, the
    // callback destroys the orphaned object.
    std::weak_ptr<UIObject> weak = weak_from_this();
    auto handle = GameFrameEntry::GetModule<UIModule>()->LoadUI(
        UIPath(), std::string(EUINodeName(UINode)),
        [weak](engine::GameObject* obj, std::shared_ptr<ResourcesInfo> info) {
            if (auto self = weak.lock()) static_cast<BaseUI*>(self.get())->OnWindowLoaded(obj, std::move(info));
            else if (obj) engine::Object::Destroy(obj);
        });
    if (AppSetting::UseNewRes) m_handle = std::move(handle);
}

// A screen closed while loading discards the window here. Otherwise binding comes first, since
// ApplyWindowOrder and the opening animation read sceneObject.
void BaseUI::OnWindowLoaded(engine::GameObject* obj, std::shared_ptr<ResourcesInfo> info) {
    if (m_isDispose) {
        if (obj) engine::Object::DestroyImmediate(obj);
        return;
    }
    if (!obj) return;
    if (!AppSetting::UseNewRes) m_resInfo = std::move(info);
    initSceneObject(obj);
    ApplyWindowOrder();
    closeLoading();
    Refresh();
    // The routine runs on UpdateManager and owns a shared pointer, so the screen stays alive until
    // opening has finished.
    UpdateManager::Instance()->StartRoutine(OpenRoutine(Shared(this)));
}

engine::Routine BaseUI::OpenRoutine(std::shared_ptr<BaseUI> self) {
    if (self->OpenAnim == EUIAnim::Customize) {
        engine::Routine custom = self->OpenAnimCustomize();
        co_await custom;
    } else {
        engine::Routine anim = UIModule::UIAnim(self->sceneObject.Get(), self->OpenAnim);
        co_await anim;
    }
    self->OpenLater();
    MsgDispatcher::SendMessage(GlobalEventType::OpenUI, ObjectArray{self.get()});
}

// Applies only to the window node. The first window gets order 100 or 10 depending on the module's
// flag, the third gets 500 or 16; the wide spacing is 200 per window, the narrow one 3.
void BaseUI::ApplyWindowOrder() {
    if (UINode != EUINode::UIWindow) return;
    engine::GameObject* go = sceneObject.Get();
    if (!go) return;
    auto* canvas = go->GetOrAddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    UIModule* module = GameFrameEntry::GetModule<UIModule>();
    m_windowIndex = module->GetWindowNum() + 1;
    canvas->SetSortingOrder(module->UIWindowCanvasSortingOrderBy300 ? (m_windowIndex - 1) * 200 + 100 : (m_windowIndex - 1) * 3 + 10);
    canvas->SetSortingLayerName("UIWindow");
    go->GetOrAddComponent<engine::GraphicRaycaster>();
}

// Has a side effect: each call that finds the window bound sends GF_LoadUIOver. A disposed screen
// also answers true, so that waiting for a screen closed during its load comes to an end.
bool BaseUI::IsLoadedOrDisposed() {
    if (sceneObject) {
        MsgDispatcher::SendMessage(GlobalEventType::GF_LoadUIOver, ObjectArray{this});
        return true;
    }
    return m_isDispose;
}

void BaseUI::StartClose() { UpdateManager::Instance()->StartRoutine(CloseRoutine(Shared(this))); }

// Plays the closing animation on the still bound object, then marks the screen disposed and tears
// it down. The shared pointer in the routine keeps the screen valid through the final CloseUI
// message.
engine::Routine BaseUI::CloseRoutine(std::shared_ptr<BaseUI> self) {
    self->CloseBefore();
    if (self->CloseAnim == EUIAnim::Customize) {
        engine::Routine custom = self->CloseAnimCustomize();
        co_await custom;
    } else {
        engine::Routine anim = UIModule::UIAnim(self->sceneObject.Get(), self->CloseAnim);
        co_await anim;
    }
    self->m_isDispose = true;
    co_await engine::WaitForEndOfFrame();
    self->SetVisible(false);
    if (engine::GameObject* go = self->sceneObject.Get()) engine::Object::Destroy(go);
    self->Dispose();
    // Puts a frame end between destroying the window and releasing the assets it was built from.
    co_await engine::WaitForEndOfFrame();
    if (AppSetting::UseNewRes) {
        if (self->m_handle) self->m_handle->Release();
        // HaveModule may return null here, in which case the unloading is skipped.
        if (auto* module = GameFrameEntry::HaveModule<YOResourcesModule>()) module->UnloadUnusedAssets();
    } else if (auto* module = GameFrameEntry::HaveModule<ResourcesModule>()) {
        module->UnloadUnusedBundle("UI/" + self->UIPath() + ".prefab");
    }
    MsgDispatcher::SendMessage(GlobalEventType::CloseUI, ObjectArray{self.get()});
}

// Tears down at once, without the animation, the frame waits or the CloseUI message of
// CloseRoutine.
void BaseUI::CloseNow() {
    CloseBefore();
    m_isDispose = true;
    if (engine::GameObject* go = sceneObject.Get()) engine::Object::Destroy(go);
    Dispose();
}

// CloseAction runs first, while the screen is still intact; the closing itself goes through
// UIModule by class name.
void BaseUI::CloseSelf() {
    if (CloseAction) CloseAction();
    GameFrameEntry::GetModule<UIModule>()->CloseForName(ClassName());
}

void BaseUI::SetVisible(bool visible) {
    UIObject::SetVisible(visible);
    MsgDispatcher::SendMessage(GlobalEventType::GF_VisibleUI, ObjectArray{this, visible});
}

void BaseUI::showLoading() {
    if (!EnableLoading) return;
    if (engine::GameObject* loading = GameFrameEntry::GetModule<UIModule>()->Loading()) ExtensionMethods::SetVisible(loading, true);
}

void BaseUI::closeLoading() {
    if (!EnableLoading) return;
    if (engine::GameObject* loading = GameFrameEntry::GetModule<UIModule>()->Loading()) ExtensionMethods::SetVisible(loading, false);
}

// The defaults finish immediately, so a screen set to Customize without an override opens or
// closes with no animation.
engine::Routine BaseUI::OpenAnimCustomize() { co_return; }
engine::Routine BaseUI::CloseAnimCustomize() { co_return; }

// Returns at once if the screen is already loaded or disposed, and otherwise waits on the same
// test. The captured pointer keeps the screen alive while someone waits.
engine::Task<> BaseUI::Await() {
    auto self = Shared(this);
    auto ready = [self] { return self->IsLoadedOrDisposed(); };
    if (ready()) co_return;
    co_await engine::WaitUntil(ready);
}

engine::Routine BaseUI::AwaitIEnumerator() {
    auto self = Shared(this);
    auto ready = [self] { return self->IsLoadedOrDisposed(); };
    if (ready()) co_return;
    co_await engine::WaitUntil(ready);
}

void BaseUI::Dispose() {
    UIObject::Dispose();
    _args.clear();
}

} // namespace GameFramework
