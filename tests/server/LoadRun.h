#pragma once

#include "tests/server/LoopbackClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace saveserver::test {

/// What a load run found.
struct LoadFigures {
    long long updates = 0;          ///< acknowledged updates
    long long lostUpdates = 0;      ///< keys whose stored text is not the last acknowledged one
    long long foreignReads = 0;     ///< reads that returned another account's text
    long long versionFaults = 0;    ///< replies whose version is not the key's previous + 1
    long long failedRequests = 0;   ///< transport failures and non-zero codes
    double seconds = 0;
    double updatesPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;

    std::string Summary() const;
};

/// One client's keep-alive connection to the server: a POST at a time, its reply read by its
/// Content-Length. A failed exchange closes the connection; the next one connects again. The
/// request, the bytes read and the reply's body reuse the client's own texts from call to call.
class KeepAliveClient {
public:
    explicit KeepAliveClient(int port);
    ~KeepAliveClient();
    KeepAliveClient(const KeepAliveClient&) = delete;
    KeepAliveClient& operator=(const KeepAliveClient&) = delete;

    /// The reply's body when the status is 200 (valid until the next call); none on a transport
    /// failure or another status.
    std::optional<std::string_view> Post(const std::string& path, const std::string& body, const std::string& token);

private:
    static constexpr int kReadTimeoutMs = 30000;

    void Close();
    /// The value of header `name` (matched without case) in `head`, or none.
    static std::optional<std::string_view> Header(std::string_view head, std::string_view name);
    /// Reads one reply into m_reply; false on a transport failure or a reply it cannot read.
    bool ReadReply(bool& keepAlive);

    int m_port;
    std::optional<RawConnection> m_connection;
    int m_status = 0;
    std::string m_request;
    std::string m_buffer;
    std::string m_reply;
};

/// `clients` threads, each its own account on a keep-alive connection, each sending `updates`
/// updates to the server on 127.0.0.1:`port` (reading one key back every tenth update), then
/// reading every key to check that the last acknowledged text is there.
LoadFigures RunLoad(int port, int clients, int updates);

} // namespace saveserver::test
