/*
 * Forwards ad operations from C++ to Java objects on Android and keeps no state of its own. Each
 * method picks a Java object from AndroidClass, names the Java method as a string and hands over
 * named arguments. Calls that return nothing go through Action and calls with an answer through
 * Query, both of which add the Ads log tag; ShowVideoStatic is the exception and calls its object
 * directly. Answers come back unchanged, so gates, callbacks and pending requests are the business
 * of AdsManager.
 */
#include "sdk/ads/AdsAndroid.h"

#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

#include <vector>

namespace Sdk {

namespace {

using GameFramework::LogTAG;

// R appears only in the return type, so it cannot be deduced and each caller must name it, as in
// Query<bool>. It has to fit what the Java method returns.
template <class R>
R Query(const AndroidBridge::JavaObjectPtr& object, std::string_view method, std::initializer_list<JavaArg> args = {}) {
    return AndroidBridge::Query<R>(LogTAG::Ads, object, method, args);
}

// Counterpart of Query for Java methods whose result is not needed. Leaving out args sends an
// empty list, which is how the calls without parameters are made.
void Action(const AndroidBridge::JavaObjectPtr& object, std::string_view method, std::initializer_list<JavaArg> args = {}) {
    AndroidBridge::Action(LogTAG::Ads, object, method, args);
}

// N is deduced from the argument, so one helper serves both the four-number rectangles and the
// three-number colours.
template <std::size_t N>
std::vector<std::int32_t> Ints(const std::array<std::int32_t, N>& values) {
    // The braces pick the vector's iterator-range constructor, because array iterators do not
    // convert to int32_t. {10, 20, 300, 50} therefore becomes a vector of those four numbers in
    // the same order.
    return {values.begin(), values.end()};
}

} // namespace

void AdsAndroid::ShowBannerStatic(std::int32_t pos) { Action(AndroidClass::AdsManagerTemplate(), "showBannerStatic", {{"pos", pos}}); }
// Uses the same Java method name as the one-argument form, so only the argument list tells the two
// calls apart.
void AdsAndroid::ShowBannerStatic(std::int32_t pos, bool filterHighMemorySDK) {
    Action(AndroidClass::AdsManagerTemplate(), "showBannerStatic", {{"pos", pos}, {"filterHighMemorySDK", filterHighMemorySDK}});
}
void AdsAndroid::HideBannerStatic() { Action(AndroidClass::AdsManagerTemplate(), "hideBannerStatic"); }
float AdsAndroid::GetBannerSizeScale(std::int32_t pos) {
    return Query<float>(AndroidClass::AdsManagerTemplate(), "getBannerSizeScale", {{"pos", pos}});
}

void AdsAndroid::ShowInterstitialStatic(const std::string& game) {
    Action(AndroidClass::AdsManagerTemplate(), "showInterstitialStatic", {{"game", game}});
}
// This call and the ready check go to the AdsManager object, while ShowInterstitialStatic goes to
// AdsManagerTemplate; keep the object when changing a method name.
bool AdsAndroid::ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype) {
    return Query<bool>(AndroidClass::AdsManager(), "showInterstitialResult", {{"game", game}, {"interName", interName}, {"mtype", mtype}});
}
bool AdsAndroid::IsInterstitialReadyStatic(const std::string& game, const std::string& mtype) {
    return Query<bool>(AndroidClass::AdsManager(), "isInterstitialReadyStatic", {{"game", game}, {"mtype", mtype}});
}

bool AdsAndroid::IsShowVideoStatic() { return Query<bool>(AndroidClass::AdsManagerTemplate(), "isShowVideoStatic"); }
bool AdsAndroid::IsVideoReadyStatic() { return Query<bool>(AndroidClass::AdsManagerTemplate(), "isVideoReadyStatic"); }
// Calls the object itself instead of going through Action, and so writes its own log line. That
// line comes after the call and appears only once the call has returned.
void AdsAndroid::ShowVideoStatic(std::int32_t flag) {
    AndroidClass::AdsManagerTemplate()->Call<void>("showVideoStatic", flag);
    AndroidBridge::Log(LogTAG::Ads, "调用安卓showVideoStatic:  flag[" + std::to_string(flag) + "]");
}
void AdsAndroid::RequestVideoStatic(std::int32_t flag) { Action(AndroidClass::AdsManagerTemplate(), "requestVideoStatic", {{"flag", flag}}); }
bool AdsAndroid::IsCustomVideoReadyStatic(std::int32_t flag) {
    return Query<bool>(AndroidClass::AdsManagerTemplate(), "isCustomVideoReadyStatic", {{"flag", flag}});
}
std::int32_t AdsAndroid::GetVideoStatus() { return Query<std::int32_t>(AndroidClass::AdsManagerTemplate(), "getVideoStatus"); }
// The two draw-video calls use the AdsManager object; the other video calls here use
// AdsManagerTemplate.
std::int32_t AdsAndroid::GetDrawVideoButtonStatusStatic() {
    return Query<std::int32_t>(AndroidClass::AdsManager(), "getDrawVideoButtonStatusStatic");
}
void AdsAndroid::ShowDrawVideoStatic() { Action(AndroidClass::AdsManager(), "showDrawVideoStatic"); }

void AdsAndroid::SetRemoveAdsStatic() { Action(AndroidClass::AdsManagerTemplate(), "setRemoveAdsStatic"); }
std::int32_t AdsAndroid::GetRemoveAdsState() { return Query<std::int32_t>(AndroidClass::AdsManagerTemplate(), "getRemoveAdsState"); }
bool AdsAndroid::IsOpenRemoveAds() { return Query<bool>(AndroidClass::AdsManagerTemplate(), "isOpenRemoveAds"); }
void AdsAndroid::SetRestoreAdsStatic() { Action(AndroidClass::AdsManagerTemplate(), "setRestoreAdsStatic"); }
// Video ads have their own set, get and restore methods, separate from the three for ads in
// general, so changing one state sends nothing about the other.
void AdsAndroid::SetRemoveVideoAdsStatic() { Action(AndroidClass::AdsManagerTemplate(), "setRemoveVideoAdsStatic"); }
std::int32_t AdsAndroid::GetRemoveVideoAdsState() {
    return Query<std::int32_t>(AndroidClass::AdsManagerTemplate(), "getRemoveVideoAdsState");
}
void AdsAndroid::SetRestoreVideoAdsStatic() { Action(AndroidClass::AdsManagerTemplate(), "setRestoreVideoAdsStatic"); }

std::int32_t AdsAndroid::GetAdsStatusStatic(std::int32_t scene, std::int32_t id) {
    return Query<std::int32_t>(AndroidClass::Cocos2dxAdsViewHelper(), "getAdsStatusStatic", {{"scene", scene}, {"id", id}});
}
// Rectangles and colours are turned into vectors for the bridge. These are temporaries that live
// until Query has returned, so nothing has to be kept after the call. The number from Java is
// passed back as it is.
std::int32_t AdsAndroid::ShowAdsStatic(std::int32_t scene, std::int32_t id, const PlatformRect& rootRect, const PlatformRect& pictureRect,
                                       const PlatformRect& footerRect, const PlatformColor& titleColor,
                                       const PlatformColor& actionBackgroundColor, const PlatformColor& actionColor) {
    return Query<std::int32_t>(AndroidClass::Cocos2dxAdsViewHelper(), "showAdsStatic",
                               {{"scene", scene},
                                {"id", id},
                                {"rootRect", Ints(rootRect)},
                                {"pictureRect", Ints(pictureRect)},
                                {"footerRect", Ints(footerRect)},
                                {"titleColor", Ints(titleColor)},
                                {"actionBackgroundColor", Ints(actionBackgroundColor)},
                                {"actionColor", Ints(actionColor)}});
}
void AdsAndroid::RemoveAdsWidgetStatic(std::int32_t index) {
    Action(AndroidClass::Cocos2dxAdsViewHelper(), "removeAdsWidgetStatic", {{"index", index}});
}
void AdsAndroid::SetAdsVisibleStatic(std::int32_t index, bool visible) {
    Action(AndroidClass::Cocos2dxAdsViewHelper(), "setAdsVisibleStatic", {{"index", index}, {"visible", visible}});
}
// The two big-ad calls go to different Java objects: the request to FeedAdsGameHelper, the delay
// question to GameActHelper.
void AdsAndroid::RequestGameOverBigAdsStatic() { Action(AndroidClass::FeedAdsGameHelper(), "requestGameOverBigAdsStatic"); }
bool AdsAndroid::DelayShowBigAdsStatic() { return Query<bool>(AndroidClass::GameActHelper(), "delayShowBigAdsStatic"); }

} // namespace Sdk
