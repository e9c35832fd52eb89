// The app's ads methods: rewarded video, interstitials, banner, remove-ads, feed and big ads.
#include "platform/android/AndroidApp.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cstdint>

namespace platform::android {

namespace {
// Registers handlers for the ad calls of the Java classes. Queries read a fact from the device
// profile, actions are only recorded, and the show calls take the next outcome from the profile
// and queue its answer with `Send`, so the game hears the result in a later frame. Rewarded videos
// share `m_videoFreeAt`, which keeps their answers one after another. The remove-ads setters write
// the same facts that the state queries read back.
constexpr double kInterstitialOpenSeconds = 1.0;  // an opened interstitial closes this long after opening
}

// The handlers capture `this` and run long after this method returns, so they must not refer to
// its locals; the local lambdas below are copied into them.
void AndroidApp::DefineAdsMethods() {
    // Rewarded video
    for (const char* fact : {"isShowVideoStatic", "isVideoReadyStatic"}) DefineFact(AdsManagerTemplate, fact, 'Z');
    DefineFact(AdsManagerTemplate, "getVideoStatus", 'I');
    DefineAction(AdsManagerTemplate, "requestVideoStatic", "I");
    // Answers from the fact of the ordinary video, so one change of readiness shows in both
    // queries; the argument is not looked at.
    Define(AdsManagerTemplate, "isCustomVideoReadyStatic", "I", [this](const std::vector<JavaValue>&) {
        return FactValue("isVideoReadyStatic", 'Z');
    });
    Define(AdsManagerTemplate, "showVideoStatic", "I", [this](const std::vector<JavaValue>& args) {
        // Each call uses up one outcome. "none" leaves the game without any answer and leaves
        // `m_videoFreeAt` as it was, so it does not hold back the next video.
        const AdOutcome outcome = m_profile.NextVideo();
        if (outcome.result == "none") return JavaValue{};
        // Codes the game receives as text: "0" for success, "1" for fail, "2" for anything else.
        const char* result = outcome.result == "success" ? "0" : outcome.result == "fail" ? "1" : "2";
        // The phone plays one video at a time: one asked for while another plays starts after it.
        const double now = engine::Time::RealtimeSinceStartup();
        // With now = 10 and a video playing until 12, a 5 second outcome starts at 12, ends at 17
        // and is sent with a delay of 7. With nothing playing it starts at 10 and the delay is 5.
        const double start = std::max(now, m_videoFreeAt);
        // A negative delay counts as zero, so the end never lies before the start.
        m_videoFreeAt = start + std::max(0.0, outcome.delaySeconds);
        Send("afterVideo", nlohmann::json{{"videoFlag", std::to_string(std::get<std::int32_t>(args[0]))}, {"result", result}}.dump(),
             m_videoFreeAt - now);
        return JavaValue{};
    });

    // Banner
    DefineAction(AdsManagerTemplate, "showBannerStatic", "I");
    // An overload beside the one-argument form; a call with the extra bool would match no
    // signature without it.
    DefineAction(AdsManagerTemplate, "showBannerStatic", "IZ");
    DefineAction(AdsManagerTemplate, "hideBannerStatic", "");
    Define(AdsManagerTemplate, "getBannerSizeScale", "I", [this](const std::vector<JavaValue>&) {
        return FactValue("getBannerSizeScale", 'F');
    });

    // Interstitials: an opened one answers its result, then its close.
    auto showInterstitial = [this]() {
        const AdOutcome outcome = m_profile.NextInterstitial();
        // "notready" queues no message at all; the returned false is the only sign of it.
        if (outcome.result == "notready") return false;
        const bool opened = outcome.result == "opened";
        Send("showInterstitialResult", nlohmann::json{{"result", opened ? "1" : "0"}}.dump(), outcome.delaySeconds);
        // Both delays count from the same moment, so the close always follows the result: a delay
        // of 0.5 gives the result at 0.5 and the close at 1.5. An interstitial that did not open
        // gets no close.
        if (opened) Send("showInterstitialClose", "", outcome.delaySeconds + kInterstitialOpenSeconds);
        return opened;
    };
    Define(AdsManagerTemplate, "showInterstitialStatic", "S", [showInterstitial](const std::vector<JavaValue>&) {
        showInterstitial();
        return JavaValue{};
    });
    // Unlike the method above, this one also returns at once whether the interstitial opened,
    // ahead of the queued message that says the same.
    Define(AdsManager, "showInterstitialResult", "SSS",
           [showInterstitial](const std::vector<JavaValue>&) -> JavaValue { return showInterstitial(); });
    Define(AdsManager, "isInterstitialReadyStatic", "SS", [this](const std::vector<JavaValue>&) {
        return FactValue("isInterstitialReadyStatic", 'Z');
    });

    // Remove-ads
    auto setFact = [this](const char* method, std::int32_t value) {
        // Captures by value, since the handler outlives this call; the method names passed in are
        // literals, so the kept pointer stays valid.
        return [this, method, value](const std::vector<JavaValue>&) {
            m_profile.SetFact(method, value);
            return JavaValue{};
        };
    };
    DefineFact(AdsManagerTemplate, "getRemoveAdsState", 'I');
    DefineFact(AdsManagerTemplate, "getRemoveVideoAdsState", 'I');
    Define(AdsManagerTemplate, "setRemoveAdsStatic", "", setFact("getRemoveAdsState", 1));
    Define(AdsManagerTemplate, "setRestoreAdsStatic", "", setFact("getRemoveAdsState", 0));
    Define(AdsManagerTemplate, "setRemoveVideoAdsStatic", "", setFact("getRemoveVideoAdsState", 1));
    Define(AdsManagerTemplate, "setRestoreVideoAdsStatic", "", setFact("getRemoveVideoAdsState", 0));
    // Only the state 1 counts as removed; any other number answers false.
    Define(AdsManagerTemplate, "isOpenRemoveAds", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        return std::get<std::int32_t>(FactValue("getRemoveAdsState", 'I')) == 1;
    });

    // Draw video
    DefineFact(AdsManager, "getDrawVideoButtonStatusStatic", 'I');
    DefineAction(AdsManager, "showDrawVideoStatic", "");

    // Feed ad widgets
    Define(Cocos2dxAdsViewHelper, "getAdsStatusStatic", "II", [this](const std::vector<JavaValue>&) {
        return FactValue("getAdsStatusStatic", 'I');
    });
    Define(Cocos2dxAdsViewHelper, "showAdsStatic", "II[[[[[[", [this](const std::vector<JavaValue>&) -> JavaValue {
        // Hands out a new id per call, 1 then 2 and so on; the layout arrays are not used.
        return m_nextWidgetId++;
    });
    DefineAction(Cocos2dxAdsViewHelper, "removeAdsWidgetStatic", "I");
    DefineAction(Cocos2dxAdsViewHelper, "setAdsVisibleStatic", "IZ");

    // Big ads
    Define(FeedAdsGameHelper, "requestGameOverBigAdsStatic", "", [this](const std::vector<JavaValue>&) {
        const auto result = std::get<std::int32_t>(FactValue("requestGameOverBigAdsStatic", 'I'));
        // The fact is read when the game asks, not when the answer arrives, and travels as text: 1
        // becomes {"result":"1"}.
        Send("requestGameOverBigAdsCallback", nlohmann::json{{"result", std::to_string(result)}}.dump());
        return JavaValue{};
    });
    DefineFact(GameActHelper, "delayShowBigAdsStatic", 'Z');
}

} // namespace platform::android
