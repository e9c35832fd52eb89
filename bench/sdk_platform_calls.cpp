// Cost of one platform call through the SDK layer (dispatch, the Java side's answer, the call
// log line) and of one JSON answer from the engine's send-message on the hub object to the
// manager's callback.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/RegisterTypes.h"

#include <benchmark/benchmark.h>

namespace {

struct World {
    World() {
        engine::Debug::SetEcho(false);
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        Sdk::ROZOVAZadezev::InitSDK();
        player.Step();
    }
    ~World() {
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
        platform::android::AndroidApp::Instance().Reset();
    }
    engine::Player player;
};

void BM_PlatformQueryWithCallLog(benchmark::State& state) {
    World world;
    auto& app = platform::android::AndroidApp::Instance();
    app.Profile().SetOnlineParam("ylm_invincible", "3,30,20");
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sdk::AppInfoManager::GetOnlineConfigParamsByAppVer("ylm_invincible"));
        if ((++n & 4095) == 0) {
            state.PauseTiming();
            app.ClearCalls();  // the record of calls is for tests; keep it from growing
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlatformQueryWithCallLog);

void BM_JsonAnswerToCallback(benchmark::State& state) {
    World world;
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    long long opened = 0;
    ads->AddInterstPlayCallBack([&](bool o) { opened += o ? 1 : 0; });
    engine::GameObject* hub = Sdk::ROZOVAZadezev::Instance()->GetGameObject();
    const std::string answer = R"({"result":"1","placement":"level_end"})";
    for (auto _ : state) hub->SendMessage("showInterstitialResult", answer);
    benchmark::DoNotOptimize(opened);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonAnswerToCallback);

} // namespace
