/*
 * Defines the interface a chat-app platform handler implements, the records passed to it, and the
 * static front the game calls. Init stores one handler in the shared adsHandler, and the
 * forwarding methods look at it on each call, so it may be set late or replaced. Ad parameters
 * travel to the handler as lists of records, while account data comes back as a shared record that
 * may be null.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

// Records handed to the chat-app platform's handler.
struct WXCreateBannerAdParam {
    struct Style {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    // Plain data: the defaults are zeros and empty texts, and nothing here checks ranges before
    // the handler gets them.
    std::string adUnitId;
    int adIntervals = 0;
    int FixedHeight = 0;
    Style style;
};

struct WXCreateInterstitialAdParam {
    std::string adUnitId;
};

struct WXCreateRewardedVideoAdParam {
    std::string adUnitId;
    bool multiton = false;
};

// The numbers are fixed explicitly, so reordering the names must not change them.
enum class WXEnvVersion : int { develop = 0, trial = 1, release = 2 };

struct WXAccountInfo {
    struct MiniProgram {
        std::string appId;
        // A record that nobody filled in reads as develop, so this value alone does not prove that
        // the platform answered.
        WXEnvVersion envVersion = WXEnvVersion::develop;
        std::string version;
    };
    struct Plugin {
        std::string appId;
        std::string version;
    };
    MiniProgram miniProgram;
    Plugin plugin;
};

/// The chat-app mini-game platform's side; this build ships none.
class WXSdkHandler {
public:
    // Virtual so that deleting a handler through a base pointer runs the derived destructor.
    virtual ~WXSdkHandler() = default;

    // The methods from here to GetAccountInfoSync are pure virtual: a handler that leaves one out
    // cannot be instantiated.
    virtual void Update() = 0;
    virtual void CreateBanner(const std::vector<WXCreateBannerAdParam>& params) = 0;
    virtual void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& params) = 0;
    virtual void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& params) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo(std::function<void(const std::string&, bool)> callback) = 0;
    virtual bool AdsIsReady() = 0;
    virtual void ReportEventNow(const std::string& eventStr, const std::string& labelStr) = 0;
    virtual void ReportEventCount(const std::string& eventStr, const std::string& labelStr, int type) = 0;
    virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) = 0;
    virtual void ShareAppMessage(const std::string& title, const std::string& imgURL) = 0;
    virtual std::string GetOnlineConfigParams(const std::string& paramKey) = 0;
    virtual void ShowToast(const std::string& msg) = 0;
    virtual std::shared_ptr<WXAccountInfo> GetAccountInfoSync() = 0;
    // Has an empty body, so a handler without a login may leave it out; the callback is then never
    // run.
    virtual void Login(int /*inOrOut*/, std::function<void(int, const std::string&)> /*callback*/) {}
};

/// Forwards to the chat-app platform's handler when one is set, else does nothing (static).
class WXSdkManager {
public:
    WXSdkManager() = delete;

    static void Init(std::shared_ptr<WXSdkHandler> handler);
    // A borrowed pointer, null while no handler is set. It must not be kept across an Init call,
    // which may release the handler it points to.
    static WXSdkHandler* Handler() { return adsHandler.get(); }

    static void Update();
    static void CreateBanner(const std::vector<WXCreateBannerAdParam>& params);
    static void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& params);
    static void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& params);
    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial();
    static void ShowVideo(std::function<void(const std::string&, bool)> callback);
    /// The handler's answer; without one a warning and false.
    static bool AdsIsReady();
    static void ReportEventNow(const std::string& eventStr, const std::string& labelStr);
    static void ReportEventCount(const std::string& eventStr, const std::string& labelStr, int type);
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    /// Sends an event once per game: the id is kept in the per-game cache, with or without a handler.
    static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    static void ShareAppMessage(const std::string& title, const std::string& imgURL);
    /// The handler's answer, or empty.
    static std::string GetOnlineConfigParams(const std::string& paramKey);
    static void ShowToast(const std::string& msg);
    /// The handler's answer, or null.
    static std::shared_ptr<WXAccountInfo> GetAccountInfoSync();
    static void Login(int inOrOut, std::function<void(int, const std::string&)> callback);

private:
    // Being inline, this is one object for the whole program although the header is included in
    // many places.
    static inline std::shared_ptr<WXSdkHandler> adsHandler;
};

} // namespace Sdk
