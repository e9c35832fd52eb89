// The app's answers to the hub object: the selector picks the receiving method, the rest is the
// text. A video is pending for each input, and no text may crash a receiver; a reward may come
// only from an answer that reads as the pending video's success. The tool answers reach receivers
// that are waiting for them (a text check, a camera prompt, a file pick, asset-pack events). The
// purchase answers reach a registered store, with and without a restore and a refund request
// open, and grant at most once per order number.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/Util.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/IapNewProcedureBase.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/tools/SDKToolManager.h"
#include "tests/fuzz/FuzzInput.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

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
                              "downloadGoogleAssetScheduleCallBack",
                              "startNewOrderCallback",
                              "platSucceedCallback",
                              "payFailedCallback",
                              "getFailedOrdersByPlatCallback",
                              "getFixOrdersByPlatCallback",
                              "startRestoreStaticCallback",
                              "getRefundProductCallback",
                              "TestGetRefundProductCallback"};

/// A store of three products whose grants are counted: a consumable, a non-consumable and one
/// the game cannot grant.
class FuzzProcedure : public Sdk::IapNewProcedureBase {
public:
    int grants = 0;
    bool ReceiveConsumableCommodity(Sdk::CommdityChannel channel, const std::vector<std::string>& keys) override {
        if (channel == Sdk::CommdityChannel::RestoreOrders) return true;
        for (const std::string& key : keys) {
            if (key == "ghost") return false;
            ++grants;
        }
        return true;
    }
    bool ReshNonConsumableState(const std::string&) override { return true; }
    using Sdk::IapNewProcedureBase::ReshNonConsumableState;
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

FuzzProcedure& Store() {
    static FuzzProcedure procedure;
    return procedure;
}

engine::Player& World() {
    static std::unique_ptr<engine::Player> player = [] {
        engine::Debug::SetEcho(false);
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        auto p = std::make_unique<engine::Player>();
        platform::android::AndroidApp::Instance().Profile().SetDefaultVideo({"none", 0});
        Sdk::ROZOVAZadezev::InitSDK();
        p->Step();
        Store().OnProductTableLoaded(R"(<Products><P GameKey="gold" productID="gold" productType="1"/>)"
                                     R"(<P GameKey="noads" productID="noads" productType="0"/><P GameKey="ghost" productID="ghost" productType="1"/></Products>)");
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

    // For half of the inputs the store itself answers a restore and a refund request with the
    // text; the answer named by the selector then comes for no request.
    const bool requested = text.size() % 2 == 1;
    auto& store = platform::android::AndroidApp::Instance().Purchases();
    const int grantsBefore = Store().grants;
    if (requested) {
        store.restoreOrders = text;
        store.refunds = text;
        Sdk::IapManager::StartRestoreStatic();
        Sdk::IapManager::Instance()->GetRefundProductStatic();
    }
    platform::android::AndroidApp::Instance().Send(method, text);
    player.Step();
    // One answer grants at most once per order number it names.
    const std::size_t numbers = [&] {
        std::size_t n = 0;
        for (std::size_t at = text.find("orderNo"); at != std::string::npos; at = text.find("orderNo", at + 1)) ++n;
        return (n + 1) * (requested ? 3 : 1);
    }();
    if (static_cast<std::size_t>(Store().grants - grantsBefore) > numbers) std::abort();
    store.restoreOrders = std::nullopt;
    store.refunds = std::nullopt;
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
