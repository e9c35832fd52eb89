#pragma once

#include <map>
#include <optional>
#include <string>

namespace GameFramework {

/// The URLs of the protocols: the base URL followed by each path. Static; main thread.
class HttpUrl {
public:
    static const std::string& BaseUrl() { return s_baseUrl; }
    static void BaseUrl(std::string url) { s_baseUrl = std::move(url); }
    /// Sets the fixed URLs of ids 2 to 17 to the base URL followed by their paths.
    static void BuildUrls();
    /// Ids 2 to 17 give the fixed URL (none before BuildUrls); others the extra map's entry.
    static std::optional<std::string> GetUrl(int protocolId);
    /// Adds to the extra map (base + url when `prepend`); a taken id logs an error and keeps the first.
    static void AddUrl(int protocolId, const std::string& url, bool prepend);
    /// Clears the extra map only.
    static void ClearUrls();
    /// Forgets everything (tests).
    static void Reset();

private:
    static inline std::string s_baseUrl;
    static inline std::map<int, std::string> s_fixed;
    static inline std::map<int, std::string> s_extra;
};

} // namespace GameFramework
