/*
 * Runs the UI layer: it finds the tagged canvas, loads the UI root beneath it, and creates, tracks
 * and closes screens by class name. Init starts the root load and OnUIRootLoaded completes the
 * setup, so node lookups find their targets only after that. Open screens live in m_uiList in the
 * order they were registered, and the bulk closing methods walk it from the newest back. LoadUI
 * instantiates a screen's template, parks it inactive under a node and reports back two frames
 * later.
 */
#include "framework/ui/UIModule.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/ui/IUILang.h"
#include "framework/ui/UIUtils.h"
#include "platform/bundlepkg/AssetHandle.h"

#include <algorithm>

namespace GameFramework {

namespace {
constexpr const char* kUIRootPath = "UI/UIRoot";

// Anchors to the parent's corners with zero offsets, so the object fills its parent and follows
// its size; adds the RectTransform if there is none.
void Stretch(engine::GameObject* go) {
    auto* rt = go->GetOrAddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
}
} // namespace

// ---- Module contract ------------------------------------------------------------------------

void UIModule::Init(const ObjectArray& /*args*/) {
    // A repeated Init loads nothing and only calls the callback, so callers can wait for it the
    // same way each time.
    if (isInit) {
        if (initCallback) initCallback();
        return;
    }
    engine::Debug::Log("开始加载UIModule");
    canvas = engine::GameObject::FindWithTag("GFUICanvas");
    if (!canvas) CLog::Error("UIcanvas未找到");
    engine::Transform* cameraNode = canvas ? canvas->GetTransform()->Find("UICamera") : nullptr;
    engine::Camera* camera = cameraNode ? cameraNode->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
    if (!camera) CLog::Error("UI相机未找到");
    else UICamera = camera;
    // The canvas must survive scene changes, as the root and all screens hang beneath it.
    if (canvas) engine::SceneManager::DontDestroyOnLoad(canvas.Get());

    engine::Ref<engine::Object> alive;  // the module outlives its loads; nothing to guard
    if (AppSetting::UseNewRes) {
        GameFrameEntry::GetModule<YOResourcesModule>()->LoadPrefab(kUIRootPath, [this](std::shared_ptr<platform::bundlepkg::AssetHandle> h) {
            engine::GameObject* root = h ? h->InstantiateSync() : nullptr;
            OnUIRootLoaded(root);
        });
    } else {
        ResourcesModule* resources = GameFrameEntry::GetModule<ResourcesModule>();
        resources->LoadPrefab(kUIRootPath, [this](std::shared_ptr<ResourcesInfo> info) {
            engine::GameObject* root = info ? info->Instantiate(true) : nullptr;
            OnUIRootLoaded(root);
        });
        // Runs one update of the resources module by hand right after the request, without waiting
        // for its next regular turn.
        resources->Update(0, 0);
    }
}

void UIModule::OnUIRootLoaded(engine::GameObject* root) {
    // Without a root, FinishInit is not reached.
    if (!root) {
        CLog::Error("UI根节点加载失败:" + std::string(kUIRootPath));
        return;
    }
    root->SetActive(true);
    if (canvas) root->GetTransform()->SetParent(canvas->GetTransform(), false);
    root->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Comes after the parenting, so the anchors refer to the canvas, and before the lookup below,
    // which relies on the RectTransform it guarantees.
    Stretch(root);
    UIRoot = root->GetComponent<engine::RectTransform>();
    engine::CanvasScaler* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    if (AppSetting::IsPortrait && scaler && scaler->GetMatchWidthOrHeight() == 1.0f && AppSetting::isHeightCtrWidthFixedWidth) {
        auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
        float w = canvasRect ? canvasRect->GetRect().width : 0.0f;
        if (w > 720.0f) {
            // Limits the root to 720 units and centers it: a canvas 900 wide gives d = 90, so 90
            // units are cut on each side and 720 remain.
            float d = (w - 720.0f) * 0.5f;
            UIRoot->SetOffsetMax({-d, 0});
            UIRoot->SetOffsetMin({d, 0});
        }
    }
    FinishInit();
}

void UIModule::Shutdown() {
    for (auto& [name, ui] : m_uiList)
        if (ui) ui->Dispose();
    m_uiList.clear();
    m_uiNodes.clear();
    isInit = false;
    // Needed because the canvas was exempted from scene unloading and would otherwise stay behind.
    if (engine::GameObject* go = canvas.Get()) engine::Object::Destroy(go);
}

// ---- Screens by class -----------------------------------------------------------------------

BaseUI* UIModule::Find(const std::string& name) const {
    // A linear search, since the list keeps registration order for closing; entries without a
    // screen count as not found.
    for (const auto& [key, ui] : m_uiList)
        if (key == name && ui) return ui.get();
    return nullptr;
}

void UIModule::Register(const std::string& name, std::shared_ptr<BaseUI> ui) {
    for (auto& entry : m_uiList)
        if (entry.first == name) {
            // Replaces in place, so a name occurs once and keeps its position in the closing
            // order.
            entry.second = std::move(ui);
            return;
        }
    m_uiList.emplace_back(name, std::move(ui));
}

void UIModule::OpenRegistered(BaseUI* ui, ObjectArray args) {
    // A screen that throws while opening is logged and stays registered; the exception does not
    // reach the caller of Open.
    try {
        ui->BeginOpen(std::move(args));
    } catch (const std::exception& e) {
        CLog::Error(std::string(e.what()));
    }
}

BaseUI* UIModule::Open(const std::string& nameSpace, const std::string& className, ObjectArray args) {
    const std::string fullName = nameSpace + "." + className;
    // A screen that is already registered is returned as it is: BeginOpen does not run again and
    // the new args are dropped.
    if (BaseUI* found = Find(className)) return found;
    const auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* type = registry.Find(fullName);
    // The type must be registered, have a factory and derive from BaseUI. The lookup uses the full
    // name, so "Game" and "ShopUI" need a type called "Game.ShopUI".
    if (!type || !type->factory || !registry.IsA(*type, BaseUI::StaticTypeName())) {
        CLog::Error("未找到界面类:" + fullName);
        return nullptr;
    }
    std::shared_ptr<BaseUI> ui;
    try {
        ui = std::shared_ptr<BaseUI>(registry.CreateAs<BaseUI>(fullName));
    } catch (const std::exception& e) {
        CLog::Error(std::string(e.what()));
        return nullptr;
    }
    if (!ui) return nullptr;
    // Registered before opening, so code that runs during BeginOpen can already find the screen.
    // The local shared_ptr keeps it alive even if that code removes it from the list.
    Register(type->shortName, ui);
    OpenRegistered(ui.get(), std::move(args));
    return ui.get();
}

int UIModule::GetWindowNum() const {
    // Gives the highest window index and not a count: windows with indices 1 and 4 give 4, and
    // none gives 0. Windows without a scene object are skipped.
    int highest = 0;
    for (const auto& [name, ui] : m_uiList)
        if (ui && ui->UINode == EUINode::UIWindow && ui->sceneObject) highest = std::max(highest, ui->m_windowIndex);
    return highest;
}

// ---- Closing --------------------------------------------------------------------------------

void UIModule::CloseForName(const std::string& name) {
    auto it = std::find_if(m_uiList.begin(), m_uiList.end(), [&](const auto& e) { return e.first == name; });
    if (it == m_uiList.end()) return;
    // The copy keeps the screen alive after the erase. Erasing first means StartClose runs with
    // the name already free and may change the list itself.
    std::shared_ptr<BaseUI> ui = it->second;
    m_uiList.erase(it);
    if (ui) ui->StartClose();
}

void UIModule::CloseAllExcludeName(const std::string& name) {
    // Names are collected first because CloseForName erases from the list, which would invalidate
    // the iterators of a direct walk.
    std::vector<std::string> keys;
    for (auto it = m_uiList.rbegin(); it != m_uiList.rend(); ++it)
        if (it->first != name) keys.push_back(it->first);
    for (const std::string& key : keys) CloseForName(key);
}

void UIModule::CloseAll() {
    // Walks a copy, so a closing screen may alter m_uiList without disturbing the loop, and the
    // copied pointers keep each screen alive until it ends.
    UIRegistry list = m_uiList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->second) it->second->StartClose();
    m_uiList.clear();
    OpenUIStack.clear();
}

void UIModule::CloseAllNow() {
    UIRegistry list = m_uiList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->second) it->second->CloseNow();
    m_uiList.clear();
    OpenUIStack.clear();
}

// ---- Nodes and canvas -----------------------------------------------------------------------

engine::Transform* UIModule::_GetUINode(const std::string& name) {
    // A cached node that has been destroyed reads as null and is looked up again.
    if (auto it = m_uiNodes.find(name); it != m_uiNodes.end() && it->second) return it->second.Get();
    engine::Transform* node = UIRoot ? UIRoot->GetTransform()->Find(name) : nullptr;
    if (!node) {
        CLog::Error("未找到UI节点:" + name);
        node = canvas ? canvas->GetTransform() : nullptr;
    }
    // The canvas fallback is cached too, so while the canvas exists a missing node is logged once
    // and later calls go straight to the canvas.
    m_uiNodes[name] = node;
    return node;
}

engine::Canvas* UIModule::Canvas() {
    if (!m_canvas && canvas) m_canvas = canvas->GetComponent<engine::Canvas>();
    return m_canvas.Get();
}

engine::GameObject* UIModule::Loading() {
    // Looked up again on each call until found, so calling this before the root is loaded does no
    // harm.
    if (!m_loading && UIRoot)
        if (engine::Transform* t = UIRoot->GetTransform()->Find("Loading")) m_loading = t->GetGameObject();
    return m_loading.Get();
}

void UIModule::RefreshLang() {
    if (!canvas) return;
    std::vector<IUILang*> found;
    // The argument true takes in inactive children as well, so hidden screens also change
    // language.
    for (engine::Component* c : canvas->GetComponentsInChildren<engine::Component>(true))
        if (auto* lang = dynamic_cast<IUILang*>(c)) found.push_back(lang);
    for (auto it = found.rbegin(); it != found.rend(); ++it) (*it)->Refresh();
}

// ---- Loading templates ----------------------------------------------------------------------

void UIModule::PlaceLoaded(engine::GameObject* copy, const std::string& uiNode) {
    // Hidden at once, so the copy does not show during the two frames before the completion
    // callback.
    copy->SetActive(false);
    if (engine::Transform* node = _GetUINode(uiNode)) copy->GetTransform()->SetParent(node, false);
    Stretch(copy);
}

std::shared_ptr<platform::bundlepkg::AssetHandle> UIModule::LoadUI(const std::string& uiPath, const std::string& uiNode,
                                                                  LoadComplete loadComplete) {
    const std::string path = "UI/" + uiPath;
    if (AppSetting::UseNewRes) {
        // Only this branch returns a handle; the null from the classic branch does not mean
        // failure.
        return GameFrameEntry::GetModule<YOResourcesModule>()->LoadPrefab(
            path, [this, uiNode, loadComplete](std::shared_ptr<platform::bundlepkg::AssetHandle> h) {
                engine::GameObject* copy = h ? h->InstantiateSync() : nullptr;
                if (copy) PlaceLoaded(copy, uiNode);
                // The callback runs two frames later, when the copy may be gone, so it gets
                // whatever the Ref still finds. It is also called after a failed load, with null,
                // and must check for that.
                engine::Ref<engine::GameObject> ref(copy);
                UpdateManager::Instance()->StartRoutine(InvokeAfterTwoFrames([ref, loadComplete] {
                    if (loadComplete) loadComplete(ref.Get(), nullptr);
                }));
            });
    }
    GameFrameEntry::GetModule<ResourcesModule>()->LoadPrefab(path, [this, uiPath, uiNode, loadComplete](std::shared_ptr<ResourcesInfo> info) {
        CLog::Log(LogTAG::AssetBundles, "UI加载完成:" + uiPath + " AB:" + (info ? info->BundleName() : std::string()));
        engine::GameObject* copy = info ? info->Instantiate(false) : nullptr;
        if (copy) PlaceLoaded(copy, uiNode);
        engine::Ref<engine::GameObject> ref(copy);
        // Capturing info keeps the resource record alive until the callback has received it.
        UpdateManager::Instance()->StartRoutine(InvokeAfterTwoFrames([ref, info, loadComplete] {
            if (loadComplete) loadComplete(ref.Get(), info);
        }));
    });
    return nullptr;
}

// The action is taken by value because the routine outlives the call that starts it.
engine::Routine UIModule::InvokeAfterTwoFrames(std::function<void()> action) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (action) action();
}

engine::Routine UIModule::UIAnim(engine::GameObject* target, EUIAnim anim) {
    engine::Ref<engine::GameObject> ref(target);
    // Durations in seconds: 0.35 for FadeOut, 0.2 for ScaleOut and 0.5 for the rest.
    float time = anim == EUIAnim::FadeOut ? 0.35f : anim == EUIAnim::ScaleOut ? 0.2f : 0.5f;
    engine::Routine inner = UIUtils::ObjectAnim(ref.Get(), anim, time);
    // Waits for the inner routine, so whoever awaits UIAnim resumes only when the animation is
    // over.
    co_await inner;
}

} // namespace GameFramework
