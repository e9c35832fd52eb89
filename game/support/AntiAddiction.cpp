/*
 * Shows the healthy-play notice and scrolls it along one edge of the screen. Start prepares the
 * text and a paused tween and hides the object, InitAntiAddiction places it under a canvas,
 * ShowAntiAddiction decides whether it appears and starts the scroll, and CloseAntiAddiction hides
 * it and ends the tween. The shown and closed flags are static, so they hold for all instances
 * until ResetLaunchFlags.
 */
#include "game/support/AntiAddiction.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/LangModule.h"
#include "platform/tween/Tweens.h"
#include "sdk/user/AppUserManager.h"
#include "sdk/tools/SDKToolManager.h"

namespace Proj_ylm {

namespace tw = platform::tween;
using GameFramework::AppSetting;
using GameFramework::CLog;

void AntiAddiction::ResetLaunchFlags() {
    s_noticeShown = false;
    s_noticeClosed = false;
}

void AntiAddiction::Start() {
    _noticeText = kNotice;
    if (Sdk::AppUserManager::GetUnderAgeLimitLevelStatic() == 0) _noticeText += kAgeNotice;
    if (!AntiAddictionTxt)
        if (engine::Transform* t = GetTransform()->Find(AntiAddictionTxtPath))
            AntiAddictionTxt = t->GetGameObject()->GetComponent<engine::RectTransform>();
    if (engine::RectTransform* text = AntiAddictionTxt.Get()) {
        // The end point is only provisional: Scroll replaces it once the text's width is known.
        // One pass takes 20 seconds, and auto-kill is off so the tween stays available until it is
        // closed.
        _scrollTween = tw::Tweens::AnchorPos(text, {100, 100}, 20.0f);
        _scrollTween->SetEase(tw::Ease::Linear).SetAutoKill(false).SetLoops(-1, tw::LoopType::Restart).Pause();
    }
    GetGameObject()->SetActive(false);
}

void AntiAddiction::InitAntiAddiction(engine::Transform* parent, engine::RectTransform* UIrect, bool isTop, float OffsetY) {
    if (s_noticeShown || !UIrect) return;
    _canvasRect = UIrect;
    GetTransform()->SetParent(parent, false);
    GetTransform()->SetLocalScale(engine::Vector3::One());
    const engine::Rect root = UIrect->GetRect();
    float width = root.width;
    // Widens the strip by the notch margin on both sides in landscape: a root 2000 wide with
    // BangsPixel 80 gives 2160.
    if (AppSetting::IsBangs && !AppSetting::IsPortrait) width += 2.0f * AppSetting::BangsPixel;
    if (auto* own = GetGameObject()->GetComponent<engine::RectTransform>()) {
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        // At the bottom the offset counts downwards: a root 1080 high with OffsetY 10 gives y =
        // -(1080 - 50 + 10) = -1040. At the top y is OffsetY itself, so a larger value moves the
        // strip up.
        own->SetAnchoredPosition(isTop ? engine::Vector2{0, OffsetY} : engine::Vector2{0, -(root.height - 50.0f + OffsetY)});
    }
}

void AntiAddiction::ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) {
    if (s_noticeShown) {
        CLog::Log("已经显示过防沉迷提示了");
        return;
    }
    // Set before the checks below, so a launch in which the notice turns out to be disabled also
    // counts as shown and later calls return early.
    s_noticeShown = true;
    _noticeEnabled = GameFramework::LangModule::CheckIsChinaPhone();
    if (Sdk::SDKToolManager::GetAppInfoPageVersion() == 2) {
        CLog::Log("显示防沉迷失败----启用公共信息页");
        _noticeEnabled = false;
    }
    if (!_noticeEnabled) return;
    engine::Color colour = engine::Color::White();
    if (!ContentCorlor.empty()) {
        engine::Color parsed;
        // Text that is not a valid colour leaves the notice white.
        if (engine::Color::TryParseHtmlString(ContentCorlor, parsed)) colour = parsed;
    }
    // A given text replaces the whole notice, including any age line added by Start.
    if (!txtContent.empty()) _noticeText = txtContent;
    if (engine::RectTransform* rect = AntiAddictionTxt.Get())
        if (auto* text = rect->GetGameObject()->GetComponent<engine::Text>()) {
            text->SetText(_noticeText);
            text->SetColor(colour);
        }
    // Activated before the routine starts, so the new text is laid out during the frame Scroll
    // waits.
    GetGameObject()->SetActive(true);
    StartRoutine(Scroll());
}

engine::Routine AntiAddiction::Scroll() {
    co_await engine::NextFrame();
    engine::RectTransform* rect = AntiAddictionTxt.Get();
    if (!rect || !_scrollTween) co_return;
    float textWidth = rect->GetRect().width;
    // The preferred width covers the whole line even where it is wider than its rectangle, whose
    // width is just the fallback.
    if (auto* text = rect->GetGameObject()->GetComponent<engine::Text>()) textWidth = text->GetPreferredWidth();
    const float canvasWidth = _canvasRect ? _canvasRect->GetRect().width : 0.0f;
    // The end lies one text width plus one canvas width to the left: text 900 and canvas 1920 give
    // x = -2820.
    _scrollTween->ChangeEndValue({-textWidth - canvasWidth, 0}, true);
}

void AntiAddiction::CloseAntiAddiction() {
    if (!s_noticeShown || s_noticeClosed) return;
    if (IsDestroyRequested()) {
        CLog::Warning("CloseAntiAddiction, this = null");
        return;
    }
    if (GetGameObject()->IsDestroyRequested()) {
        CLog::Warning("CloseAntiAddiction, this.sceneobject = null");
        return;
    }
    GetGameObject()->SetActive(false);
    // The tween loops without end and does not kill itself, so it has to be stopped here.
    if (_scrollTween) _scrollTween->Kill(false);
    // Set only after a completed close; the early returns above leave it false, so a later call
    // can still close the notice.
    s_noticeClosed = true;
}

} // namespace Proj_ylm
