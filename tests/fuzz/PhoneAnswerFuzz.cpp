// The app's answers to the hub object: the selector picks the receiving method, the rest is the
// text. A video is pending for each input, and no text may crash a receiver; a reward may come
// only from an answer that reads as the pending video's success. The tool answers reach receivers
// that are waiting for them (a text check, a camera prompt, a file pick, asset-pack events).
#include "engine/core/Player.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/RegisterTypes.h"
#include "sdk/hub/Util.h"
#include "sdk/tools/SDKToolManager.h"
#include "tests/fuzz/FuzzInput.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::array kMethods{"afterVideo",
                              "setVideoButtonStatus",
                              "showInterstitialResult",
                              "showInterstitialClose",
                              "onAdsClick",
                              "requestGameOverBigAdsCallback",
                              "OnlineIsoCountryCodeCallback",
                              "onBackPressedCallback",
                              "showVexaGame",
                              "notifyScreenSizeChanged",
                              "isRequestLocationInEeaOrUnknownCallback",
                              "applicationWillResignActive",
                              "checkTestModeCallback",
                              "createQRcodeCallback",
                              "checkThirdSensitiveInfoCallback",
                              "showPhotoCameraAuthorizationCallback",
                              "serverFileSelectorCallBack",
                              "downloadGoogleAssetSuccessCallBack",
                              "downloadGoogleAssetFailCallBack",
                              "downloadGoogleAssetScheduleCallBack"};

engine::Player& World() {
    static std::unique_ptr<engine::Player> player = [] {
        engine::Debug::SetEcho(false);
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        auto p = std::make_unique<engine::Player>();
        platform::android::AndroidApp::Instance().Profile().SetDefaultVideo({"none", 0});
        Sdk::ROZOVAZadezev::InitSDK();
        p->Step();
        if (Sdk::SDKToolManager* tools = Sdk::SDKToolManager::Instance()) {
            tools->CheckThirdSensitiveInfo_M("text", [](const Sdk::CheckSensitiveReult&) {}, 0, "scene");
            tools->ShowPhotoCameraAuthorizationStatic_Override(1, [](int, int) {});
            tools->FileSelector("txt", [](const std::string&) {});
            tools->createQRcodeAsyncStatic_Override("qr", 1, 1, 0, [](const std::string&) {});
            tools->AddDownloadGoogleAssetResultCallBack([](const std::string&, int) {});
            tools->AddDownloadGoogleAssetProgressEvent([](const std::string&, std::int64_t, std::int64_t) {});
        }
        return p;
    }();
    return *player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Player& player = World();
    Fuzz::FuzzInput input(data, size);
    const std::string method = kMethods[input.Selector(kMethods.size())];
    const std::string text(input.RestText());

    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    ads->ShowVideoInterval = 0;
    bool rewarded = false;
    ads->ShowVide(Sdk::VideFlag::Flag1, [&](const std::string&, bool success) { rewarded = rewarded || success; });
    for (int i = 0; i < 15; ++i) player.Step();

    platform::android::AndroidApp::Instance().Send(method, text);
    player.Step();
    const auto answer = Sdk::Util::DataParse(text);
    const bool success = method == "afterVideo" && Sdk::Util::GetText(answer, "result") == "0" &&
                         (Sdk::Util::GetText(answer, "videoFlag") == "0" || Sdk::Util::GetText(answer, "videoFlag").empty());
    if (rewarded && !success) std::abort();
    // Let the pending video end so the next input starts afresh.
    platform::android::AndroidApp::Instance().Send("afterVideo", R"({"videoFlag":"0","result":"1"})");
    player.Step();
    platform::android::AndroidApp::Instance().ClearCalls();
    return 0;
}
