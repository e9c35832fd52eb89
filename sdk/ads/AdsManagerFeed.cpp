// The native feed ad laid out inside a UI rectangle, the game-over big ad, and their platform calls.
#include "sdk/ads/AdsManager.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/OutletObjects.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIModule.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/Util.h"

#include <cmath>

namespace Sdk {

using GameFramework::CLog;

namespace {

// A null root or an unknown path gives null, and the setters below accept null, so optional layout
// parts need no checks at the call site.
engine::GameObject* Child(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

engine::GameObject* Child(engine::RectTransform* root, std::string_view path) {
    return root ? Child(root->GetGameObject()->GetTransform(), path) : nullptr;
}

// Switches only the Image component; the object itself and its children stay active, whereas
// SetShown acts on the whole object. A null object or one without an Image is skipped.
void SetImage(engine::GameObject* go, bool on) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->SetEnabled(on);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Changes only the alpha and keeps the other channels, so a text can be hidden and later shown
// again in its own colour.
void SetTextAlpha(engine::Text* text, float alpha) {
    if (!text) return;
    engine::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

// Cuts toward zero instead of rounding: 12.9 becomes 12 and -3.7 becomes -3.
int ToInt(float value) { return static_cast<int>(std::trunc(value)); }

} // namespace

engine::RectTransform* AdsManager::LstInformationFlowRoot() const { return m_LstInformationFlowRoot.Get(); }

// Only stores the colours; they reach the platform with the next ShowAdsStatic call, so set them
// before showing the feed.
void AdsManager::SetInformationFlowUIColor(int titleColorR, int titleColorG, int titleColorB, int actionBackgroundColorR,
                                           int actionBackgroundColorG, int actionBackgroundColorB, int actionColorR, int actionColorG,
                                           int actionColorB) {
    TitleColor = {titleColorR, titleColorG, titleColorB};
    ActionBackgroundColor = {actionBackgroundColorR, actionBackgroundColorG, actionBackgroundColorB};
    ActionColor = {actionColorR, actionColorG, actionColorB};
}

// Turns screen points with y growing upward into {left, top, width, height} with y growing
// downward. For a screen height of 1920, top left (100, 1800), bottom left (100, 1500) and top
// right (900, 1800) give {100, 120, 800, 300}. The points must come in that order; the fourth is
// not read.
PlatformRect AdsManager::CalculationPlatformRect(const std::array<engine::Vector2, 4>& points, float screenHeight) {
    const engine::Vector2& topLeft = points[0];
    const engine::Vector2& bottomLeft = points[1];
    const engine::Vector2& topRight = points[2];
    return {ToInt(topLeft.x), ToInt(screenHeight - topLeft.y), ToInt(topRight.x - topLeft.x), ToInt(topLeft.y - bottomLeft.y)};
}

PlatformRect AdsManager::CalculationPlatformRect(const std::array<engine::Vector2, 4>& points) const {
    return CalculationPlatformRect(points, static_cast<float>(engine::Screen::Height()));
}

// Measures a UI rectangle in screen pixels through the UI module's camera; without that module the
// camera is passed on as null. A null rect gives four zeros, which covers callers whose object
// lacks a RectTransform.
PlatformRect AdsManager::RectOf(engine::RectTransform* rect) const {
    if (!rect) return {0, 0, 0, 0};
    auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
    engine::Camera* camera = ui ? ui->UICamera.Get() : nullptr;
    return CalculationPlatformRect(GameFramework::UIExtension::GetRect4ScreenPointPoint(rect, camera));
}

// Shows the feed in a layout whose parts are found by path. It remembers the root, sets the parts
// to match the ad status, then measures them and asks the platform for the widget. The result is
// the widget's id, or -1 when the layout is unusable or the status is 0. Clearing isUseNewInfoFlow
// makes requestGameOverBigAdsCallback look the parts up by path as well.
int AdsManager::ShowInformationFlow(engine::RectTransform* InformationFlowRoot) {
    isUseNewInfoFlow = false;
    m_LstInformationFlowRoot = engine::Ref<engine::RectTransform>(InformationFlowRoot);
    if (!InformationFlowRoot) return -1;
    engine::GameObject* picture = Child(InformationFlowRoot, "PictureRect");
    engine::GameObject* footer = Child(InformationFlowRoot, "FooterRect");
    engine::GameObject* snowflake = Child(InformationFlowRoot, "SnowflakeImg");
    if (!picture || !footer) {
        CLog::AdsLog("Ads:信息流布局缺少PictureRect或FooterRect");
        return -1;
    }
    engine::GameObject* mask = Child(picture->GetTransform(), "PictureMask");
    // The mask is built once and stays under the picture, so the next call finds it by name
    // instead of adding another. Anchors from (0, 0) to (1, 1) with zero offsets stretch it over
    // the whole picture at whatever size that has.
    if (!mask) {
        mask = engine::GameObject::Create("PictureMask");
        auto* rect = mask->AddComponent<engine::RectTransform>();
        mask->GetTransform()->SetParent(picture->GetTransform(), false);
        mask->GetTransform()->SetLocalScale({1, 1, 1});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        mask->AddComponent<engine::Image>();
    }
    engine::Text* text = picture->GetComponentInChildren<engine::Text>(true);
    // The text starts transparent for every status; only status 3 below makes it opaque again.
    SetTextAlpha(text, 0);
    SetShown(snowflake, false);

    int status = GetAdsStatusStatic(InformationFlowscene, InformationFlowID);
    // Removed ads override the platform's answer with status 0, which leaves the switch with -1
    // before a widget is requested.
    if (GetRemoveAdsState_Override() == 1) status = 0;
    CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
    // Picture image and mask are opposites: statuses 0 and 3 show the picture, 1 and 2 the mask.
    // The footer image is on for 2 and 3. An unlisted status leaves these parts as they are and
    // still goes on to the platform call.
    switch (status) {
    case 0:
        SetImage(picture, true);
        SetShown(mask, false);
        SetImage(footer, false);
        return -1;
    case 1:
        SetImage(picture, false);
        SetShown(mask, true);
        SetImage(footer, false);
        break;
    case 2:
        SetImage(picture, false);
        SetShown(mask, true);
        SetImage(footer, true);
        break;
    case 3:
        SetImage(picture, true);
        SetShown(mask, false);
        SetImage(footer, true);
        SetTextAlpha(text, 1);
        break;
    default: break;
    }
    const PlatformRect rootRect = RectOf(InformationFlowRoot);
    PlatformRect pictureRect = RectOf(picture->GetComponent<engine::RectTransform>());
    PlatformRect footerRect = RectOf(footer->GetComponent<engine::RectTransform>());
    // Picture and footer are sent relative to the root's top left corner, while the root stays in
    // screen coordinates. With the root at {100, 120}, a picture at {130, 200} is sent as {30,
    // 80}; widths and heights are not touched.
    for (PlatformRect* rect : {&pictureRect, &footerRect}) {
        (*rect)[0] -= rootRect[0];
        (*rect)[1] -= rootRect[1];
    }
    // The id is kept because the resize and big-ad handlers act only while it is 0 or more.
    currInformationFlowId = ShowAdsStatic(InformationFlowscene, InformationFlowID, rootRect, pictureRect, footerRect, TitleColor,
                                          ActionBackgroundColor, ActionColor);
    return currInformationFlowId;
}

// Follows the same path as ShowInformationFlow for layouts that name their parts through
// OutletObjects, with the scene chosen by the caller. Whole objects are switched here, not just
// their images. The mask is not built when it is absent; SetShown then skips it.
int AdsManager::ShowInformationFlowNew(engine::RectTransform* InformationFlowRoot, int SceneId) {
    isUseNewInfoFlow = true;
    m_LstInformationFlowRoot = engine::Ref<engine::RectTransform>(InformationFlowRoot);
    if (!InformationFlowRoot) return -1;
    GameFramework::OutletObjects outlets(InformationFlowRoot->GetGameObject());
    engine::GameObject* afterAd = outlets.GetSceneObject("afterAd");
    engine::GameObject* picture = outlets.GetSceneObject("PictureRect");
    engine::GameObject* footer = outlets.GetSceneObject("FooterRect");
    engine::GameObject* mask = outlets.GetSceneObject("PictureMask");
    engine::GameObject* snowflake = outlets.GetSceneObject("SnowflakeImg");
    if (!picture || !footer) {
        CLog::AdsLog("Ads:信息流布局缺少PictureRect或FooterRect");
        return -1;
    }
    SetShown(afterAd, false);
    SetShown(snowflake, false);
    const bool removed = GetRemoveAdsState_Override() == 1;
    if (removed) CLog::AdsLog("Ads:去除广告，信息流状态设置成0");
    // With ads removed the platform is not asked for a status at all.
    const int status = removed ? 0 : GetAdsStatusStatic(SceneId, InformationFlowID);
    CLog::AdsLog("Ads:信息流状态=====" + std::to_string(status));
    // Picture, mask and footer follow the same table as in ShowInformationFlow; afterAd is shown
    // for status 3 only.
    switch (status) {
    case 0:
        SetShown(picture, true);
        SetShown(mask, false);
        SetShown(footer, false);
        SetShown(afterAd, false);
        return -1;
    case 1:
        SetShown(picture, false);
        SetShown(mask, true);
        SetShown(footer, false);
        SetShown(afterAd, false);
        break;
    case 2:
        SetShown(picture, false);
        SetShown(mask, true);
        SetShown(footer, true);
        SetShown(afterAd, false);
        break;
    case 3:
        SetShown(picture, true);
        SetShown(mask, false);
        SetShown(footer, true);
        SetShown(afterAd, true);
        break;
    default: break;
    }
    const PlatformRect rootRect = RectOf(InformationFlowRoot);
    PlatformRect pictureRect = RectOf(picture->GetComponent<engine::RectTransform>());
    PlatformRect footerRect = RectOf(footer->GetComponent<engine::RectTransform>());
    for (PlatformRect* rect : {&pictureRect, &footerRect}) {
        (*rect)[0] -= rootRect[0];
        (*rect)[1] -= rootRect[1];
    }
    currInformationFlowId =
        ShowAdsStatic(SceneId, InformationFlowID, rootRect, pictureRect, footerRect, TitleColor, ActionBackgroundColor, ActionColor);
    return currInformationFlowId;
}

void AdsManager::RemoveInformationFlow(int id) {
    if (id < 0) return;
    CLog::AdsLog("Ads:InformationFlow====移除信息流[" + std::to_string(currInformationFlowId) + "]");
    RemoveAdsWidgetStatic(currInformationFlowId);
    // Marks the feed as gone, so a later resize or big-ad answer finds no widget to act on.
    currInformationFlowId = -1;
}

// A redraw needs both a widget to replace and a root to measure again; without either one the
// change is only logged.
void AdsManager::NotifyScreenSizeChanged() {
    if (currInformationFlowId < 0 || !m_LstInformationFlowRoot) {
        CLog::AdsLog("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题");
        return;
    }
    StartRoutine(ScreenSizeChangedRoutine());
}

engine::Routine AdsManager::ScreenSizeChangedRoutine() {
    co_await engine::WaitForSeconds(0.2f);
    CLog::AdsLog("Ads:InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[" +
                 std::to_string(engine::Screen::Height()) + "] Screen.width[" + std::to_string(engine::Screen::Width()) + "]");
    // The old widget has to go first: showing the feed again overwrites currInformationFlowId, the
    // id needed to remove it.
    RemoveInformationFlow(currInformationFlowId);
    // Showing again measures the rectangles anew, after the wait above. If the root is null by
    // now, the call returns -1 and the feed stays closed.
    ShowInformationFlow(m_LstInformationFlowRoot.Get());
}

// Receives the platform's answer about the game-over big ad, registered by name in
// RegisterAdsTypes. Result 3 puts the layout back to its look without an ad and removes the feed
// widget; any other result only hides the snowflake.
void AdsManager::requestGameOverBigAdsCallback(const std::string& data) {
    CLog::AdsLog("Ads:requestGameOverBigAdsCallback" + Util::LogSafe(data));
    // A missing or unparsable result counts as 0 and so takes the path for results other than 3.
    const int result = GameFramework::NumberText::ParseInt32(Util::GetText(Util::DataParse(data), "result")).value_or(0);
    if (currInformationFlowId < 0) {
        CLog::AdsLog("Ads:请求移除信息流失败，信息流ID为小于0");
        return;
    }
    engine::RectTransform* root = m_LstInformationFlowRoot.Get();
    std::optional<GameFramework::OutletObjects> outlets;
    if (isUseNewInfoFlow && root) outlets.emplace(root->GetGameObject());
    // Finds a part the way the layout was shown: by outlet name after ShowInformationFlowNew, by
    // path after ShowInformationFlow. The mask needs both forms, since the older layout keeps it
    // beneath the picture. With a null root every part is null and the setters do nothing, yet the
    // widget is still removed below.
    auto element = [&](const char* name, const char* path) -> engine::GameObject* {
        if (!root) return nullptr;
        return outlets ? outlets->GetSceneObject(name) : Child(root, path);
    };
    if (result != 3) {
        SetShown(element("SnowflakeImg", "SnowflakeImg"), false);
        return;
    }
    engine::GameObject* picture = element("PictureRect", "PictureRect");
    engine::GameObject* footer = element("FooterRect", "FooterRect");
    engine::GameObject* mask = element("PictureMask", "PictureRect/PictureMask");
    if (outlets) {
        SetShown(picture, true);
        SetShown(mask, false);
        SetShown(footer, false);
        SetShown(element("afterAd", "afterAd"), false);
    } else {
        SetImage(picture, true);
        SetShown(mask, false);
        SetImage(footer, false);
        // The picture is dereferenced here to reach its text, so unlike the setter calls this one
        // needs its own null check.
        if (picture) SetTextAlpha(picture->GetComponentInChildren<engine::Text>(true), 0);
    }
    RemoveAdsWidgetStatic(currInformationFlowId);
}

// ---- Platform pass-throughs ------------------------------------------------------------------

int AdsManager::GetAdsStatusStatic(int scene, int id) {
    // The first callable serves the platform behind ISDK, the second serves Android; the other
    // calls in this section are split the same way.
    return SdkDispatch::Run<int>([=](ISDK& sdk) { return sdk.GetAdsStatusStatic(scene, id); },
                                 [=] { return AdsAndroid::GetAdsStatusStatic(scene, id); });
}

int AdsManager::ShowAdsStatic(int scene, int id, const PlatformRect& rootRect, const PlatformRect& pictureRect,
                              const PlatformRect& footerRect, const PlatformColor& titleColor, const PlatformColor& actionBackgroundColor,
                              const PlatformColor& actionColor) {
    // The other platform has no feed-ad widget.
    return SdkDispatch::Run<int>([](ISDK&) { return -1; }, [&] {
        // The references captured here are used only while Run is executing, since its result is
        // returned at once.
        return AdsAndroid::ShowAdsStatic(scene, id, rootRect, pictureRect, footerRect, titleColor, actionBackgroundColor, actionColor);
    });
}

void AdsManager::RemoveAdsWidgetStatic(int index) {
    SdkDispatch::Run<void>([index](ISDK& sdk) { sdk.RemoveAdsWidgetStatic(index); }, [index] { AdsAndroid::RemoveAdsWidgetStatic(index); });
}

void AdsManager::SetAdsVisibleStatic(int index, bool visible) {
    SdkDispatch::Run<void>([=](ISDK& sdk) { sdk.SetAdsVisibleStatic(index, visible); },
                           [=] { AdsAndroid::SetAdsVisibleStatic(index, visible); });
}

bool AdsManager::DelayShowBigAdsStatic() {
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.DelayShowBigAdsStatic(); }, [] { return AdsAndroid::DelayShowBigAdsStatic(); });
}

void AdsManager::RequestGameOverBigAdsStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.RequestGameOverBigAdsStatic(); }, [] { AdsAndroid::RequestGameOverBigAdsStatic(); });
}

} // namespace Sdk
