/*
 * Keeps one lazily made instance that owns a message box and a loading box. Each ShowConfirm
 * overload resolves its button texts and ends in ShowTwoButtons or ShowOneButton, which call
 * PrepareButtons first: it builds the box when needed and hides the buttons, and SetButtonText
 * then brings back the ones in use. The click listeners are added once per build and read the
 * callback members at click time, so showing the box again only swaps those members. The close
 * methods and the view getters never create the instance.
 */
#include "framework/ui/ConfirmTips.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/IUIoutlet.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"

#include <map>

namespace GameFramework {

namespace {
// Instantiates a built-in template under the UIStory node; a missing template is logged and gives
// null, which both builders accept by leaving their box unbuilt.
engine::GameObject* MakeFromResource(const char* path) {
    auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>(path);
    if (!tpl) {
        CLog::Error(std::string("内置界面资源不存在:") + path);
        return nullptr;
    }
    engine::Transform* node = GameFrameEntry::GetModule<UIModule>()->_GetUINode(std::string(EUINodeName(EUINode::UIStory)));
    return tpl->Instantiate(node);
}
} // namespace

ConfirmTips& ConfirmTips::Instance() {
    if (!s_instance) s_instance = std::make_unique<ConfirmTips>();
    return *s_instance;
}

engine::GameObject* ConfirmTips::ConfirmRoot() { return s_instance ? s_instance->m_confirmRoot.Get() : nullptr; }
engine::GameObject* ConfirmTips::LoadingRoot() { return s_instance ? s_instance->m_loadingRoot.Get() : nullptr; }

// Buttons that no longer exist are left out, so a position here can be lower than the index in
// m_buttons.
std::vector<engine::Button*> ConfirmTips::Buttons() {
    std::vector<engine::Button*> out;
    if (s_instance)
        for (const auto& b : s_instance->m_buttons)
            if (b) out.push_back(b.Get());
    return out;
}

void ConfirmTips::BuildConfirmBox() {
    // A rebuild happens when the old root is gone, so references to its buttons are dropped first.
    m_buttons.clear();
    engine::GameObject* root = MakeFromResource("UI/ConfirmUI");
    // Stored before the null check: after a failed load the root stays empty, and the next
    // PrepareButtons tries to build again.
    m_confirmRoot = root;
    if (!root) return;
    root->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    root->GetTransform()->SetLocalScale(engine::Vector3::One());
    std::map<std::string, engine::Ref<engine::GameObject>> outlets;
    // Only the first component that implements IUIoutlet is read. A repeated name keeps its last
    // entry, and an entry that is not a GameObject becomes null, which find reports like a missing
    // one.
    for (const auto& c : root->GetAllComponents())
        if (auto* outlet = dynamic_cast<IUIoutlet*>(c.get())) {
            for (const OutletInfo& info : outlet->OutletInfos())
                outlets[info.Name] = dynamic_cast<engine::GameObject*>(info.Object.Get());
            break;
        }
    auto find = [&](const std::string& name) -> engine::GameObject* {
        auto it = outlets.find(name);
        if (it == outlets.end() || !it->second) {
            CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + name);
            return nullptr;
        }
        return it->second.Get();
    };
    struct Role {
        const char* outlet;
        const char* missing;
        Action ConfirmTips::*callback;
    };
    // With all three buttons found, this order gives the indexes passed to SetButtonText: 0
    // confirm, 1 cancel, 2 single.
    const Role roles[] = {{"btnTrue", "未完成订单界面的确认按钮未找到", &ConfirmTips::m_onConfirm},
                          {"btnFalse", "未完成订单界面的取消按钮未找到", &ConfirmTips::m_onCancel},
                          {"btnReconnect", "未完成订单界面的重连按钮未找到", &ConfirmTips::m_onSingle}};
    for (const Role& role : roles) {
        engine::GameObject* go = find(role.outlet);
        engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            CLog::Error(role.missing);
            continue;
        }
        m_buttons.emplace_back(button);
        // The listener captures which member to read, not the callback in it, so a click runs
        // whatever the latest Show call stored there.
        auto member = role.callback;
        button->onClick.AddListener([this, member] {
            // An empty callback is allowed; the click then just hides the box.
            if (this->*member) (this->*member)();
            if (auto* r = m_confirmRoot.Get()) r->SetActive(false);
        });
    }
    engine::GameObject* content = find("content");
    m_content = content ? content->GetComponent<engine::Text>() : nullptr;
    // Built hidden; the Show methods activate it once texts are set.
    root->SetActive(false);
}

void ConfirmTips::PrepareButtons() {
    // Also covers a box whose root was destroyed since the last use, as the reference then tests
    // false.
    if (!m_confirmRoot) BuildConfirmBox();
    for (const auto& b : m_buttons)
        if (b) b->GetGameObject()->SetActive(false);
}

void ConfirmTips::SetButtonText(std::size_t index, const std::string& text) {
    // An index past the end or a destroyed button is ignored, so a box with missing buttons can
    // still be shown.
    if (index >= m_buttons.size() || !m_buttons[index]) return;
    engine::GameObject* go = m_buttons[index]->GetGameObject();
    // Undoes the hiding done by PrepareButtons, for this button alone.
    go->SetActive(true);
    if (auto* label = go->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void ConfirmTips::ShowTwoButtons(const std::string& content, Action onConfirm, Action onCancel, const std::string& confirmText,
                                 const std::string& cancelText) {
    PrepareButtons();
    SetButtonText(0, confirmText);
    SetButtonText(1, cancelText);
    // The old callbacks are cleared before the box is activated and the new ones stored after it,
    // so neither set can run during activation.
    m_onConfirm = nullptr;
    m_onCancel = nullptr;
    if (auto* text = m_content.Get()) text->SetText(content);
    if (auto* root = m_confirmRoot.Get()) root->SetActive(true);
    m_onConfirm = std::move(onConfirm);
    m_onCancel = std::move(onCancel);
}

// Same sequence as ShowTwoButtons, on m_onSingle. The other two callbacks are not touched, but
// their buttons stay hidden.
void ConfirmTips::ShowOneButton(const std::string& content, const std::string& buttonText, Action onClick) {
    PrepareButtons();
    SetButtonText(2, buttonText);
    m_onSingle = nullptr;
    if (auto* text = m_content.Get()) text->SetText(content);
    if (auto* root = m_confirmRoot.Get()) root->SetActive(true);
    m_onSingle = std::move(onClick);
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onConfirm, Action onCancel) {
    Instance().ShowTwoButtons(content, std::move(onConfirm), std::move(onCancel), GameFrameWorkLang::Get(GameFrameWorkLangKey::True),
                              GameFrameWorkLang::Get(GameFrameWorkLangKey::Fasle));
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onConfirm, const std::string& confirmKey,
                              const std::string& cancelKey, Action onCancel) {
    // Keys are turned into text here, once; a box already open keeps its texts if the language
    // changes.
    LangModule* lang = GameFrameEntry::GetModule<LangModule>();
    Instance().ShowTwoButtons(content, std::move(onConfirm), std::move(onCancel), lang->Get(confirmKey), lang->Get(cancelKey));
}

void ConfirmTips::ShowConfirm(const std::string& content, Action onConfirm, GameFrameWorkLangKey confirmKey,
                              GameFrameWorkLangKey cancelKey, Action onCancel) {
    Instance().ShowTwoButtons(content, std::move(onConfirm), std::move(onCancel), GameFrameWorkLang::Get(confirmKey),
                              GameFrameWorkLang::Get(cancelKey));
}

void ConfirmTips::ShowConfirm(const std::string& content, const std::string& buttonKey, Action onClick) {
    Instance().ShowOneButton(content, GameFrameEntry::GetModule<LangModule>()->Get(buttonKey), std::move(onClick));
}

void ConfirmTips::ShowConfirm(const std::string& content, GameFrameWorkLangKey buttonKey, Action onClick) {
    Instance().ShowOneButton(content, GameFrameWorkLang::Get(buttonKey), std::move(onClick));
}

// Dismisses the box without running a callback; does nothing when it was never built or is gone.
void ConfirmTips::CloseConfirm() {
    if (!s_instance || !s_instance->m_confirmRoot) return;
    s_instance->m_onConfirm = nullptr;
    s_instance->m_onCancel = nullptr;
    s_instance->m_confirmRoot->SetActive(false);
}

void ConfirmTips::BuildLoadingBox() {
    engine::GameObject* root = MakeFromResource("UI/LoadingUI");
    m_loadingRoot = root;
    if (!root) return;
    root->GetTransform()->SetLocalScale(engine::Vector3::One());
    auto* rt = root->GetOrAddComponent<engine::RectTransform>();
    // Anchors at the parent's corners with zero offsets stretch the box over the whole parent,
    // whatever its size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    root->SetActive(false);
}

// Activation is not counted: after several calls a single CloseLoadingUI hides the box. If the
// template cannot be loaded, nothing is shown and the next call tries again.
void ConfirmTips::ShowLoadingUI() {
    ConfirmTips& self = Instance();
    if (!self.m_loadingRoot) self.BuildLoadingBox();
    if (auto* root = self.m_loadingRoot.Get()) root->SetActive(true);
}

void ConfirmTips::CloseLoadingUI() {
    if (s_instance && s_instance->m_loadingRoot) s_instance->m_loadingRoot->SetActive(false);
}

} // namespace GameFramework
