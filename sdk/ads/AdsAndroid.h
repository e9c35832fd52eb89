#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Sdk {

/// Rectangle for the app's feed-ad calls: x, y (top-left, y from the top of the screen), width,
/// height, pixels.
using PlatformRect = std::array<std::int32_t, 4>;
/// Colour for the app's feed-ad calls: red, green, blue.
using PlatformColor = std::array<std::int32_t, 3>;

/// The ads bridge to Java: one call per operation, logged under the tag `Ads`.
class AdsAndroid {
public:
    AdsAndroid() = delete;

    // Banner
    static void ShowBannerStatic(std::int32_t pos);
    static void ShowBannerStatic(std::int32_t pos, bool filterHighMemorySDK);
    static void HideBannerStatic();
    static float GetBannerSizeScale(std::int32_t pos);

    // Interstitials
    static void ShowInterstitialStatic(const std::string& game);
    static bool ShowInterstitialResult(const std::string& game, const std::string& interName, const std::string& mtype);
    static bool IsInterstitialReadyStatic(const std::string& game, const std::string& mtype);

    // Rewarded video
    static bool IsShowVideoStatic();
    static bool IsVideoReadyStatic();
    static void ShowVideoStatic(std::int32_t flag);
    static void RequestVideoStatic(std::int32_t flag);
    static bool IsCustomVideoReadyStatic(std::int32_t flag);
    static std::int32_t GetVideoStatus();
    static std::int32_t GetDrawVideoButtonStatusStatic();
    static void ShowDrawVideoStatic();

    // Remove-ads
    static void SetRemoveAdsStatic();
    static std::int32_t GetRemoveAdsState();
    static bool IsOpenRemoveAds();
    static void SetRestoreAdsStatic();
    static void SetRemoveVideoAdsStatic();
    static std::int32_t GetRemoveVideoAdsState();
    static void SetRestoreVideoAdsStatic();

    // Feed ad and big ads
    static std::int32_t GetAdsStatusStatic(std::int32_t scene, std::int32_t id);
    static std::int32_t ShowAdsStatic(std::int32_t scene, std::int32_t id, const PlatformRect& rootRect, const PlatformRect& pictureRect,
                                      const PlatformRect& footerRect, const PlatformColor& titleColor,
                                      const PlatformColor& actionBackgroundColor, const PlatformColor& actionColor);
    static void RemoveAdsWidgetStatic(std::int32_t index);
    static void SetAdsVisibleStatic(std::int32_t index, bool visible);
    static void RequestGameOverBigAdsStatic();
    static bool DelayShowBigAdsStatic();
};

/// The second platform's counterpart; it has no operations.
class AdsIOS {};

} // namespace Sdk
