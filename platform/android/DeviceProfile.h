#pragma once

#include "platform/android/AdOutcome.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform::android {

/// What the phone answers: a JSON object with the sections
/// - "facts": the answer of each plain query, keyed by its Java method name ("getPackageName",
///   "isWifi", "getAppChannel", "getChannelInfoStatic" (an object), "getRemoveAdsState", ...);
/// - "onlineParams": online parameters, key to text, as the platform returns them;
/// - "onlineCountryCode": the answer of the online country-code request;
/// - "video" / "interstitial": the default outcome of each request ({"result", "delaySeconds"});
/// - "videos" / "interstitials": outcomes of the next requests, used up in order before the default;
/// - "screen": the phone's screen in pixels ({"width", "height"}), which the program gives its player.
/// A missing fact answers the type's empty value. Changeable while the game runs.
class DeviceProfile {
public:
    /// Replaces the profile with `text`; false with `error` set (the profile unchanged) when the
    /// text is not a JSON object or a section has the wrong shape.
    bool Parse(std::string_view text, std::string& error);
    /// Parse of the file at `path`; an unreadable file is an error naming the path.
    bool Load(const std::string& path, std::string& error);

    // Facts
    /// The fact answered by `method`, or null.
    const nlohmann::json* Fact(std::string_view method) const;
    void SetFact(const std::string& method, nlohmann::json value);

    // Online parameters
    /// The online parameter `key`, or none when the platform has no value for it.
    std::optional<std::string> OnlineParam(const std::string& key) const;
    void SetOnlineParam(const std::string& key, const std::string& value);
    void RemoveOnlineParam(const std::string& key);
    /// Every online parameter as one JSON object text.
    std::string AllOnlineParams() const;
    std::string OnlineCountryCode() const;

    // Ads
    /// The outcome of the next video request: the first queued one (removed), else the default.
    AdOutcome NextVideo();
    AdOutcome NextInterstitial();
    void QueueVideo(const AdOutcome& outcome);
    void QueueInterstitial(const AdOutcome& outcome);
    void SetDefaultVideo(const AdOutcome& outcome);
    void SetDefaultInterstitial(const AdOutcome& outcome);

    const nlohmann::json& Json() const { return m_json; }

private:
    AdOutcome Next(const char* queue, const char* fallback, const char* defaultResult);

    nlohmann::json m_json = nlohmann::json::object();
};

} // namespace platform::android
