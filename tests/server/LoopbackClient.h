#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace saveserver::test {

/// A raw TCP connection to 127.0.0.1, for requests no ordinary client would send.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    /// Sends all of `bytes`; false once the peer has closed.
    bool Send(const std::string& bytes);
    /// Reads until the peer closes or `timeoutMs` passes.
    std::string ReadAll(int timeoutMs);
    /// Appends what arrives next to `into`; false when the peer closed, the read failed or
    /// nothing came within `timeoutMs`.
    bool Receive(std::string& into, int timeoutMs);
    /// True when the peer has closed the connection within `timeoutMs`.
    bool ClosedWithin(int timeoutMs);

private:
    int m_fd = -1;
    int m_receiveTimeoutMs = -1; ///< the time-out the socket's reads have now
};

/// One POST (or a GET when `body` is none) with an optional token; the envelope, or none when
/// the server could not be reached.
std::optional<nlohmann::json> Post(int port, const std::string& path, const std::optional<nlohmann::json>& body,
                                   const std::string& token = {});

} // namespace saveserver::test
