#include "apps/arena/JourneyDevice.h"

#include "engine/app/Application.h"
#include "platform/android/AndroidApp.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapManager.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Arena {

namespace {
std::chrono::system_clock::duration g_offset{};
nlohmann::json g_facts = nlohmann::json::object();
}

std::string JourneyDevice::Apply(const std::vector<std::string>& words) {
    using platform::android::AdOutcome;
    platform::android::DeviceProfile& phone = platform::android::AndroidApp::Instance().Profile();
    const std::string what = words.empty() ? std::string() : words[0];
    // Answers come after the delay of the profile's usual one.
    auto delayOf = [&phone](const char* section) {
        const auto& json = phone.Json();
        auto it = json.find(section);
        return it != json.end() && it->is_object() ? it->value("delaySeconds", 0.0) : 0.0;
    };
    if (what == "video" && words.size() == 2) {
        phone.QueueVideo(AdOutcome{words[1], delayOf("video")});
        return {};
    }
    if (what == "interstitial" && words.size() == 2) {
        phone.QueueInterstitial(AdOutcome{words[1] == "success" ? "opened" : words[1], delayOf("interstitial")});
        return {};
    }
    if (what == "purchase" && words.size() == 3) {
        using Outcome = platform::android::PhonePurchases::Outcome;
        // The script names the game's product key; the phone's store knows product ids.
        std::string productId = words[1];
        if (const Sdk::IIap* iap = Sdk::IapManager::Instance()->IapProcedure)
            if (const Sdk::ProductData* row = iap->FindProductByGameKey(words[1])) productId = row->productID;
        const Outcome outcome = words[2] == "success" ? Outcome::Paid : words[2] == "fail" ? Outcome::Failed : Outcome::Cancelled;
        platform::android::AndroidApp::Instance().Purchases().nextOutcomesOf[productId].push_back(outcome);
        return {};
    }
    if (what == "answer" && words.size() == 3) {
        // The phone sends one answer to the hub object now (it arrives on the next frame), as its
        // services do on their own: a log-out is serverLoginStateExitCallBack.
        platform::android::AndroidApp::Instance().Send(words[1], words[2]);
        return {};
    }
    if ((what == "refund" || what == "fixorder") && words.size() == 2) {
        std::string productId = words[1];
        if (const Sdk::IIap* iap = Sdk::IapManager::Instance()->IapProcedure)
            if (const Sdk::ProductData* row = iap->FindProductByGameKey(words[1])) productId = row->productID;
        auto* order = platform::android::AndroidApp::Instance().Purchases().LatestOrderOf(productId);
        if (!order) return "the phone has no paid order of '" + words[1] + "'";
        // The refund is answered at the game's next refund request (its start); the order to
        // fix at every fix-order poll until the game reports it fixed.
        if (what == "refund") order->refunded = true;
        else order->toFix = true;
        return {};
    }
    if (what == "online" && words.size() == 3) {
        phone.SetOnlineParam(words[1], words[2]);
        return {};
    }
    if (what == "reachable" && words.size() == 2) {
        const bool reachable = words[1] == "true";
        phone.SetFact("getNetworkingStateStatic", reachable ? 1 : 0);
        phone.SetFact("getNetworkTypeStatic", reachable ? "WIFI" : "NONE");
        phone.SetFact("isWifi", reachable);
        // The phone's network is the one the whole app sees.
        engine::Application::SetInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                : engine::NetworkReachability::NotReachable);
        return {};
    }
    if (what == "fact" && words.size() == 3) {
        // Any answer of a Java method: a JSON value, or else the word as a text.
        nlohmann::json value = nlohmann::json::parse(words[2], nullptr, false);
        if (value.is_discarded()) value = words[2];
        phone.SetFact(words[1], value);
        g_facts[words[1]] = value;
        return {};
    }
    return "the phone side takes no '" + what + "' answers";
}

std::string JourneyDevice::SetFacts() { return g_facts.dump(); }

bool JourneyDevice::RestoreFacts(const std::string& facts) {
    const nlohmann::json parsed = nlohmann::json::parse(facts, nullptr, false);
    if (!parsed.is_object()) return false;
    for (const auto& [method, value] : parsed.items()) {
        platform::android::AndroidApp::Instance().Profile().SetFact(method, value);
        g_facts[method] = value;
    }
    return true;
}

void JourneyDevice::MoveClock(engine::WallClock::TimePoint to) {
    const auto now = std::chrono::system_clock::now() + g_offset;
    if (to <= now) return;
    g_offset += to - now;
    const auto offset = g_offset;
    engine::WallClock::SetSource([offset] { return std::chrono::system_clock::now() + offset; });
}

} // namespace Arena
