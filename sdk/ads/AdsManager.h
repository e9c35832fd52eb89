#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsAndroid.h"
#include "sdk/ads/VideFlag.h"

#include <array>
#include <cstdint>
#include <functional>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace Sdk {

/// Advertising: rewarded videos (a 4-second guard against double requests), interstitials behind
/// the remove-ads state and the first-show time (optionally freezing the game for half a second),
/// banners, the remove-ads state, the native feed ad inside a UI rectangle, and the app's ad
/// answers. A component of the hub object; every platform operation dispatches.
class AdsManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.AdsManager")

public:
    using VideoCallback = std::function<void(const std::string& flag, bool success)>;

    /// The manager, or null before the hub's start-up added it.
    static AdsManager* Instance();

    /// The "game" argument of interstitial calls.
    std::string GameName = "SDKTest";
    /// Successful videos are reported.
    bool IsOpenAdsRepory = false;
    /// App running time (seconds) before which no interstitial shows.
    float FirstInterstTimes = 0;
    /// Real-time clock value before which a new video request is refused.
    double ShowVideoInterval = 0;
    /// Feed-ad colours: red, green, blue.
    PlatformColor TitleColor{0, 0, 0};
    PlatformColor ActionBackgroundColor{0, 0, 0};
    PlatformColor ActionColor{0, 0, 0};
    int InformationFlowscene = 2;
    int InformationFlowID = 99;
    bool isUseNewInfoFlow = false;
    int currInformationFlowId = -1;

    // Rewarded video
    bool IsCanShowVideo();
    bool isVideoReady();
    /// Plays a video for `videFlag`; `CallBack` gets the flag text and whether the reward was earned.
    /// A request inside the guard is refused: its callback hears (flag, false) at once and the
    /// pending request keeps its own callback.
    void ShowVide(VideFlag videFlag, VideoCallback CallBack);
    void afterVideo(const std::string& data);
    void setVideoButtonStatus(const std::string& data);
    void RequestVideoStatic(int flag);
    bool IsCustomVideoReadyStatic(int flag);
    int GetVideoStatus();
    bool IsShowVideoStatic();
    bool IsVideoReadyStatic();
    bool IsVideoDefaultShowStatic();
    void ShowVideoStatic(int flag);
    int GetDrawVideoButtonStatusStatic();
    void ShowDrawVideoStatic();

    // Interstitials
    bool CheckCanShowInterst();
    bool IsCanShowInters();
    bool IsCanShowInters(const std::string& mtype);
    bool IsCanShowTimerInters();
    void ShowInterst(bool IsPauseGame);
    void ShowInterstNew(const std::string& interName, bool IsPauseGame);
    void ShowTimerInterst(const std::string& interName, bool IsPauseGame);
    void SetFirstInterstTimes(float tiems) { FirstInterstTimes = tiems; }
    int AddInterstPlayCallBack(std::function<void(bool)> handler);
    void RemoveInterstPlayCallBack(int id);
    int AddInterstCloseCallBack(std::function<void()> handler);
    void RemoveInterstCloseCallBack(int id);
    void showInterstitialResult(const std::string& data);
    void showInterstitialClose();
    /// The app's close answer, which carries no argument.
    void showInterstitialCloseMessage(const std::string&) { showInterstitialClose(); }
    void ShowInterstitialStatic(const std::string& game);
    bool ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype);
    bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype);
    /// Pause routines running now.
    int RunningPauses() const { return m_pauseDepth; }

    // Banner
    void ShowBanner(int Pos, bool filterHighMemorySDK);
    void HideBanner();
    void ShowBannerStatic(int pos);
    void ShowBannerStatic(int pos, bool filterHighMemorySDK);
    void HideBannerStatic();
    float GetBannerSizeScale(int pos);

    // Remove-ads
    int GetRemoveAdsState_Override();
    bool IsOpenRemoveAds_Override() { return GetRemoveAdsState_Override() == 1; }
    void SetRemoveAds_M();
    void SetRestoreAdsStatic_Override();
    int GetRemoveAdsState();
    void SetRemoveAdsStatic();
    bool IsOpenRemoveAds();
    void SetRestoreAdsStatic();
    void SetRemoveVideoAdsStatic();
    int GetRemoveVideoAdsState();
    void SetRestoreVideoAdsStatic();

    // Feed ad and big ad
    void SetInformationFlowUIColor(int titleColorR, int titleColorG, int titleColorB, int actionBackgroundColorR,
                                   int actionBackgroundColorG, int actionBackgroundColorB, int actionColorR, int actionColorG,
                                   int actionColorB);
    int ShowInformationFlow(engine::RectTransform* InformationFlowRoot);
    int ShowInformationFlowNew(engine::RectTransform* InformationFlowRoot, int SceneId);
    void RemoveInformationFlow(int id);
    void NotifyScreenSizeChanged();
    void requestGameOverBigAdsCallback(const std::string& data);
    /// [x, y, w, h] of the four screen corners (top-left, bottom-left, top-right, bottom-right;
    /// y upwards), y measured from the top of the screen, each truncated toward zero.
    static PlatformRect CalculationPlatformRect(const std::array<engine::Vector2, 4>& points, float screenHeight);
    PlatformRect CalculationPlatformRect(const std::array<engine::Vector2, 4>& points) const;
    int GetAdsStatusStatic(int scene, int id);
    int ShowAdsStatic(int scene, int id, const PlatformRect& rootRect, const PlatformRect& pictureRect, const PlatformRect& footerRect,
                      const PlatformColor& titleColor, const PlatformColor& actionBackgroundColor, const PlatformColor& actionColor);
    void RemoveAdsWidgetStatic(int index);
    void SetAdsVisibleStatic(int index, bool visible);
    bool DelayShowBigAdsStatic();
    void RequestGameOverBigAdsStatic();
    engine::RectTransform* LstInformationFlowRoot() const;

    // Clicks
    int AddAdsClickCallBack(std::function<void(int)> handler);
    void RemoveAdsClickCallBack(int id);
    void onAdsClick(const std::string& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowVideRoutine(int flag, VideoCallback CallBack);
    engine::Routine PauseGameRoutine();
    engine::Routine ScreenSizeChangedRoutine();
    PlatformRect RectOf(engine::RectTransform* rect) const;

    VideoCallback videoPlayAction;
    /// The videos asked of the platform and not yet answered, oldest first, each with its own
    /// callback. The platform plays one video at a time, so an answer belongs to the oldest
    /// video of its flag; answers for no such video are dropped.
    struct PendingVideo {
        std::string flag;
        VideoCallback callback;
    };
    std::deque<PendingVideo> m_pendingVideos;
    std::map<int, std::function<void(bool)>> m_InterstPlayCallBack;
    std::map<int, std::function<void()>> m_InterstCloseCallBack;
    std::map<int, std::function<void(int)>> m_AdsClick;
    int m_nextHandlerId = 1;
    engine::Ref<engine::GameObject> eventSystem;
    int m_pauseDepth = 0;
    float m_timeScaleBeforePause = 1;
    engine::Ref<engine::RectTransform> m_LstInformationFlowRoot;
};

} // namespace Sdk
