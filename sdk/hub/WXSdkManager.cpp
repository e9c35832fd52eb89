/*
 * Passes calls on to the handler that Init stores in adsHandler. While that is null, actions are
 * dropped and queries fall back to false, an empty text or null, so callers need no check of their
 * own. OnNewEventOnlyOnce also works with the per-game cache, which it reads before sending and
 * saves afterwards.
 */
#include "sdk/hub/WXSdkManager.h"

#include "framework/kernel/CLog.h"
#include "sdk/hub/CashDataUtility.h"

#include <algorithm>

namespace Sdk {

using GameFramework::CLog;

// Shares ownership of the handler. A second call replaces the first handler, and null turns
// forwarding off again.
void WXSdkManager::Init(std::shared_ptr<WXSdkHandler> handler) { adsHandler = std::move(handler); }

void WXSdkManager::Update() {
    if (adsHandler) adsHandler->Update();
}
void WXSdkManager::CreateBanner(const std::vector<WXCreateBannerAdParam>& params) {
    if (adsHandler) adsHandler->CreateBanner(params);
}
void WXSdkManager::CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& params) {
    if (adsHandler) adsHandler->CreateInterstitial(params);
}
void WXSdkManager::CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& params) {
    if (adsHandler) adsHandler->CreateVideo(params);
}
void WXSdkManager::ShowBanner() {
    if (adsHandler) adsHandler->ShowBanner();
}
void WXSdkManager::HideBanner() {
    if (adsHandler) adsHandler->HideBanner();
}
void WXSdkManager::ShowInterstitial() {
    if (adsHandler) adsHandler->ShowInterstitial();
}
// Without a handler the callback is dropped and never runs, so a caller must not make its progress
// depend on it.
void WXSdkManager::ShowVideo(std::function<void(const std::string&, bool)> callback) {
    if (adsHandler) adsHandler->ShowVideo(std::move(callback));
}

bool WXSdkManager::AdsIsReady() {
    if (adsHandler) return adsHandler->AdsIsReady();
    CLog::Warning("微信广告实例未初始化");
    return false;
}

void WXSdkManager::ReportEventNow(const std::string& eventStr, const std::string& labelStr) {
    if (adsHandler) adsHandler->ReportEventNow(eventStr, labelStr);
}
void WXSdkManager::ReportEventCount(const std::string& eventStr, const std::string& labelStr, int type) {
    if (adsHandler) adsHandler->ReportEventCount(eventStr, labelStr, type);
}
void WXSdkManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    if (adsHandler) adsHandler->OnNewEvent(eventId, jsonProperties);
}

// Only the id decides: the same id with other properties still counts as already sent.
void WXSdkManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    // The per-game cache always exists here: it is made empty before the first read.
    std::vector<std::string>& keys = CashDataUtility::SDKCashData().OnceReportKeys;
    if (std::find(keys.begin(), keys.end(), eventId) != keys.end()) {
        CLog::SDKLog("WX：单次上报事件[" + eventId + "]已经上报过");
        return;
    }
    // The id is recorded after the send, so a send that throws leaves it unrecorded and a later
    // call tries again. `keys` refers to the list inside the cache, so the new id is in the cached
    // data before SaveCashData runs.
    if (adsHandler) adsHandler->OnNewEvent(eventId, jsonProperties);
    keys.push_back(eventId);
    CashDataUtility::SaveCashData();
}

void WXSdkManager::ShareAppMessage(const std::string& title, const std::string& imgURL) {
    if (adsHandler) adsHandler->ShareAppMessage(title, imgURL);
}
std::string WXSdkManager::GetOnlineConfigParams(const std::string& paramKey) {
    return adsHandler ? adsHandler->GetOnlineConfigParams(paramKey) : std::string();
}
void WXSdkManager::ShowToast(const std::string& msg) {
    if (adsHandler) adsHandler->ShowToast(msg);
}
std::shared_ptr<WXAccountInfo> WXSdkManager::GetAccountInfoSync() { return adsHandler ? adsHandler->GetAccountInfoSync() : nullptr; }
// As with ShowVideo, the callback never runs when no handler is set.
void WXSdkManager::Login(int inOrOut, std::function<void(int, const std::string&)> callback) {
    if (adsHandler) adsHandler->Login(inOrOut, std::move(callback));
}

} // namespace Sdk
