/*
 * Fills a confirmation dialog with texts and callbacks, either from its opening arguments or
 * through a later ChangeInfo call. Both overloads pack their values into one Info and hand it to
 * Apply. Apply writes at once if the scene object exists, and otherwise leaves a routine waiting
 * for it. ApplyNow then sets the labels, adds the callbacks and settles whether the cancel button
 * shows.
 */
#include "game/screens/dialogs/CommonTipUI.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using RQDFramework::UI::LangText;

CommonTipUI::CommonTipUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void CommonTipUI::InitializeComponent() {
    for (const char* name : {"okBtn", "cancelBtn"})
        if (auto* btn = Get<engine::Button>(name)) btn->onClick.AddListener([] { AudioDefine::I()->PlayBtnClick(); });
}

void CommonTipUI::Awake() {
    // Callers below the screens fill the dialog through its opening arguments.
    using S = std::string;
    // The argument count picks the overload, and the type test on the third argument keeps a list
    // of the same length but other content from being unpacked. With other arguments the dialog
    // stays as it is until ChangeInfo is called.
    if (_args.size() == 4 && _args[2].As<Action>()) {
        ChangeInfo(GetArg<S>(0), GetArg<S>(1), GetArg<Action>(2), GetArg<S>(3));
    } else if (_args.size() == 6 && _args[2].As<Action>()) {
        ChangeInfo(GetArg<S>(0), GetArg<S>(1), GetArg<Action>(2), GetArg<Action>(3), GetArg<S>(4), GetArg<S>(5));
    }
}

void CommonTipUI::ChangeInfo(const std::string& title, const std::string& dis, Action okAct, const std::string& okTT) {
    Apply(Info{title, dis, okTT, "", std::move(okAct), {}, false});
}

// The text comes before the title here, the reverse of the one-button overload; the compiler
// cannot catch a swap, since both are strings.
void CommonTipUI::ChangeInfo(const std::string& dis, const std::string& title, Action okAct, Action cancel, const std::string& okTT,
                             const std::string& cancelTT) {
    Apply(Info{title, dis, okTT, cancelTT, std::move(okAct), std::move(cancel), true});
}

void CommonTipUI::Apply(Info info) {
    if (isInstance && sceneObject) {
        ApplyNow(info);
        return;
    }
    // A weak pointer lets the screen be destroyed while the routine still waits for it.
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // The lambda captures nothing and takes its values as parameters: parameters are kept in the
    // coroutine frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    GameFramework::UpdateManager::Instance()->StartRoutine([](std::weak_ptr<GameFramework::UIObject> weak, Info info) -> engine::Routine {
        // The wait also ends when the screen is gone or disposed, otherwise it would poll without
        // end. That is why the state is tested again after the wait.
        std::function<bool()> ready = [weak] {
            auto self = weak.lock();
            return !self || self->m_isDispose || (self->isInstance && self->sceneObject);
        };
        co_await engine::WaitUntil(ready);
        auto self = weak.lock();
        if (self && !self->m_isDispose) static_cast<CommonTipUI*>(self.get())->ApplyNow(info);
    }(std::move(weak), std::move(info)));
}

void CommonTipUI::ApplyNow(const Info& info) {
    // Texts are shown as given (callers pass translated texts).
    auto show = [this](const char* name, const std::string& value) {
        LangText* t = Get<LangText>(name);
        if (!t) return;
        if (auto* info = t->langTextInfo()) info->isLockText = true;
        t->SetValue(value);
    };
    show("titleTT", info.title);
    show("disTT", info.dis);
    if (auto* ok = Get<engine::Button>("okBtn"))
        if (info.ok) ok->onClick.AddListener(info.ok);
    // An empty okTT keeps the label the button already has.
    if (!info.okTT.empty()) show("okBtnTT", info.okTT);
    engine::GameObject* cancel = Get("cancelBtn");
    if (!info.twoButtons) {
        if (cancel) cancel->SetActive(false);
        return;
    }
    if (cancel) {
        cancel->SetActive(true);
        if (auto* btn = cancel->GetComponent<engine::Button>())
            if (info.cancel) btn->onClick.AddListener(info.cancel);
    }
    if (!info.cancelTT.empty()) show("cancelBtnTT", info.cancelTT);
}

} // namespace Proj_ylm
