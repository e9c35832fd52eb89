/*
 * Listens for closed interstitials and decides at each close whether the prompt screen opens. Init
 * resets the run's counter and time and registers the callback unless the saved ad-free flag is
 * set, and Dispose takes it off again by its stored id.
 */
#include "game/data/meta/AutoOpenRemoveAdsTipCtr.h"

#include "framework/kernel/CLog.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/support/TimeUtils.h"
#include "sdk/ads/AdsManager.h"

namespace Proj_ylm {

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

} // namespace

void AutoOpenRemoveAdsTipCtr::Init() {
    m_lastTime = 0;
    m_count = 0;
    m_adFree = MVRModule::SavedFlag(BoolSaved::IsBuyADFree);
    if (m_adFree) return;
    GameFramework::CLog::Log("SK__插屏事件注册成功!!");
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    if (!ads) return;
    // A repeated Init drops the earlier registration first; otherwise one close would run the
    // handler twice.
    if (m_callback >= 0) ads->RemoveInterstCloseCallBack(m_callback);
    m_callback = ads->AddInterstCloseCallBack([] { AutoOpenRemoveAdsTipCtr::I()->OnInterstitialClosed(); });
}

void AutoOpenRemoveAdsTipCtr::Dispose() {
    if (m_adFree || m_callback < 0) return;
    if (Sdk::AdsManager* ads = Sdk::AdsManager::Instance()) ads->RemoveInterstCloseCallBack(m_callback);
    m_callback = -1;
}

void AutoOpenRemoveAdsTipCtr::OnInterstitialClosed() {
    OnlineDataConfig* online = OnlineDataConfig::I();
    bool tooEarly = true;
    // A level of 0 or less leaves tooEarly true and so switches the prompt off. With 5, it waits
    // for five finished games.
    if (online->onlineDelAdOpenLv > 0) tooEarly = MVRModule::GameData()->FinishGameNum() < online->onlineDelAdOpenLv;
    const std::int64_t now = MVR::TimeUtils::GetCurrentTimeZone();
    // The difference is in milliseconds, the setting in seconds: with 60, a close 45000 ms after
    // the last prompt gives 45.0 < 60 and is too soon.
    const bool tooSoon = static_cast<double>(now - m_lastTime) / 1000.0 < static_cast<double>(online->onlineDelAdTime);
    const bool tooMany = m_count >= online->onlineDelAdNumber;
    GameFramework::CLog::Warning(std::string(Bool(tooEarly)) + "-----" + Bool(tooSoon) + "------" + Bool(tooMany));
    if (m_adFree || tooEarly || tooSoon || tooMany) return;
    ++m_count;
    m_lastTime = now;
    MetaScreens::Open(PromptScreen);
}

} // namespace Proj_ylm
