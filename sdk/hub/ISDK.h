#pragma once

#include "sdk/hub/AppInfoQueries.h"
#include "sdk/tools/SDKToolCalls.h"

#include <cstdint>
#include <string>

namespace Sdk {

/// The other platform's SDK, installed in native mini-game mode. Each operation has the name of
/// the manager operation it stands for; the defaults answer as a platform without that service.
class ISDK {
public:
    virtual ~ISDK() = default;

    /// The object's text, for the log.
    virtual std::string ToString() const { return "ISDK"; }

    // App information
#define SDK_ISDK_QUERY(Name, Java, Type, Role) \
    virtual Type Name() { return Type{}; }
#define SDK_ISDK_ACTION(Name, Java) \
    virtual void Name() {}
    SDK_APPINFO_QUERIES(SDK_ISDK_QUERY)
    SDK_APPINFO_ACTIONS(SDK_ISDK_ACTION)
#undef SDK_ISDK_QUERY
#undef SDK_ISDK_ACTION
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetIMEI() { return {}; }
    virtual std::string GetIMSI() { return {}; }
    virtual void SetAppChannelId(std::int32_t /*channelId*/) {}
    virtual std::string GetOnlineConfigParams(const std::string& /*param*/) { return {}; }
    virtual std::string GetOnlineConfigParamsByAppVer(const std::string& /*param*/) { return {}; }
    virtual void SetGameId(std::int32_t /*gameId*/) {}
    virtual std::string GetZelId() { return {}; }
    virtual std::string GetIDFA() { return {}; }
    virtual std::int32_t GetATTrackStateStatic() { return 0; }
    virtual void ShowAllowedUserATTrackStatic() {}

    // Tools
#define SDK_ISDK_TOOL_QUERY(Name, Java, Type, Role) \
    virtual Type Name() { return Type{}; }
#define SDK_ISDK_TOOL_ACTION(Name, Java, Role) \
    virtual void Name() {}
#define SDK_ISDK_TOOL_1(Name, Java, R, T1, a1, Role) \
    virtual R Name(T1) { return R(); }
#define SDK_ISDK_TOOL_2(Name, Java, R, T1, a1, T2, a2, Role) \
    virtual R Name(T1, T2) { return R(); }
#define SDK_ISDK_TOOL_3(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) \
    virtual R Name(T1, T2, T3) { return R(); }
#define SDK_ISDK_TOOL_4(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role) \
    virtual R Name(T1, T2, T3, T4) { return R(); }
    SDK_TOOL_QUERIES(SDK_ISDK_TOOL_QUERY)
    SDK_TOOL_ACTIONS(SDK_ISDK_TOOL_ACTION)
    SDK_TOOL_CALLS1(SDK_ISDK_TOOL_1)
    SDK_TOOL_CALLS2(SDK_ISDK_TOOL_2)
    SDK_TOOL_CALLS3(SDK_ISDK_TOOL_3)
    SDK_TOOL_CALLS4(SDK_ISDK_TOOL_4)
#undef SDK_ISDK_TOOL_QUERY
#undef SDK_ISDK_TOOL_ACTION
#undef SDK_ISDK_TOOL_1
#undef SDK_ISDK_TOOL_2
#undef SDK_ISDK_TOOL_3
#undef SDK_ISDK_TOOL_4
    virtual std::int32_t PlayEffect(const std::string& /*path*/, bool /*isLoop*/) { return 0; }
    virtual std::int32_t PlayEffect(const std::string& /*path*/, bool /*isLoop*/, float /*pitch*/, float /*pan*/, float /*gain*/) { return 0; }
    virtual void StopEffect(std::int32_t /*soundId*/) {}
    virtual float GetEffectsVolume() { return 0; }
    virtual std::int64_t GetServerTimeByServerTimeZoneStatic() { return 0; }
    virtual bool CanShowOppoGameCenterStatic() { return false; }
    // Served only by other platforms
    virtual std::int32_t IsAllowedUserNotificationStatic() { return 0; }
    virtual void ShowAllowedUserNotificationStatic() {}
    virtual void CancelUserNotificationInfoStatic() {}
    virtual void CreateUserNotificationInfoStatic(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*dateStr*/,
                                                  std::int32_t /*type*/) {}
    virtual void CreateBadgeNumberNotificationInfoStatic(const std::string& /*dateStr*/) {}
    virtual std::string GetOpenAppUserInfoStatic() { return {}; }
    virtual void CleanAllFileCache() {}

    // Ads
    virtual bool IsShowVideoStatic() { return false; }
    virtual bool IsVideoReadyStatic() { return false; }
    virtual bool IsVideoDefaultShowStatic() { return false; }
    virtual void ShowVideoStatic(std::int32_t /*flag*/) {}
    virtual void RequestVideoStatic(std::int32_t /*flag*/) {}
    virtual bool IsCustomVideoReadyStatic(std::int32_t /*flag*/) { return false; }
    virtual std::int32_t GetVideoStatus() { return 0; }
    virtual std::int32_t GetDrawVideoButtonStatusStatic() { return 0; }
    virtual void ShowDrawVideoStatic() {}
    virtual void ShowBannerStatic(std::int32_t /*pos*/) {}
    virtual void ShowBannerStatic(std::int32_t /*pos*/, bool /*filterHighMemorySDK*/) {}
    virtual void HideBannerStatic() {}
    virtual float GetBannerSizeScale(std::int32_t /*pos*/) { return 0; }
    virtual void ShowInterstitialStatic(const std::string& /*game*/) {}
    virtual bool ShowInterstitialResult(const std::string& /*game*/, const std::string& /*interName*/, const std::string& /*mtype*/) {
        return false;
    }
    virtual bool IsInterstitialReadyStatic(const std::string& /*game*/, const std::string& /*mtype*/) { return false; }
    virtual void SetRemoveAdsStatic() {}
    virtual std::int32_t GetRemoveAdsState() { return 0; }
    virtual bool IsOpenRemoveAds() { return false; }
    virtual void SetRestoreAdsStatic() {}
    virtual void SetRemoveVideoAdsStatic() {}
    virtual std::int32_t GetRemoveVideoAdsState() { return 0; }
    virtual void SetRestoreVideoAdsStatic() {}
    virtual std::int32_t GetAdsStatusStatic(std::int32_t /*scene*/, std::int32_t /*id*/) { return 0; }
    virtual void RemoveAdsWidgetStatic(std::int32_t /*index*/) {}
    virtual void SetAdsVisibleStatic(std::int32_t /*index*/, bool /*visible*/) {}
    virtual void RequestGameOverBigAdsStatic() {}
    virtual bool DelayShowBigAdsStatic() { return false; }

    // Analytics
    virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/) {}
    virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*n*/) {}
    virtual void OnEventDuration(const std::string& /*event_id*/, std::int32_t /*ms*/) {}
    virtual void OnEventDuration(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*ms*/) {}
    virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/) {}
    virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*n*/) {}
    virtual void OnNewEvent(const std::string& /*eventId*/) {}
    virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
    virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/) {}
    virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
    virtual void TrackVideoStatic(std::int32_t /*type*/) {}
    virtual void OnEventHomeApp() {}
};

} // namespace Sdk
