/*
 * Keeps the protocol URLs in two maps: a fixed one built from the base URL and the protocol table,
 * and an extra one filled by callers.
 */
#include "framework/net/server/HttpUrl.h"

#include "framework/kernel/CLog.h"
#include "framework/net/server/HttpProtocolType.h"

namespace GameFramework {

void HttpUrl::BuildUrls() {
    // Copies the base URL as it is now, so a later change of it needs another BuildUrls. Each id
    // in this range has a path, which makes the dereference valid.
    for (int id = 2; id <= 17; ++id) s_fixed[id] = s_baseUrl + std::string(*HttpProtocolTable::Path(id));
}

std::optional<std::string> HttpUrl::GetUrl(int protocolId) {
    if (protocolId >= 2 && protocolId <= 17) {
        auto found = s_fixed.find(protocolId);
        if (found == s_fixed.end()) return std::nullopt;
        return found->second;
    }
    auto found = s_extra.find(protocolId);
    if (found == s_extra.end()) return std::nullopt;
    return found->second;
}

void HttpUrl::AddUrl(int protocolId, const std::string& url, bool prepend) {
    if (s_extra.count(protocolId)) {
        CLog::Error("重复定义的协议Url" + std::to_string(protocolId));
        return;
    }
    // The base is joined at this moment as well; later changes do not reach stored entries.
    s_extra[protocolId] = prepend ? s_baseUrl + url : url;
}

void HttpUrl::ClearUrls() { s_extra.clear(); }

void HttpUrl::Reset() {
    s_baseUrl.clear();
    s_fixed.clear();
    s_extra.clear();
}

} // namespace GameFramework
