#include "tests/server/LoopbackClient.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>

namespace saveserver::test {

RawConnection::RawConnection(int port) {
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // After a failed connect m_fd goes back to -1, which IsOpen reports and the destructor
        // skips.
        close(m_fd);
        m_fd = -1;
    }
}

RawConnection::~RawConnection() {
    if (m_fd >= 0) close(m_fd);
}

bool RawConnection::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer
        // an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool RawConnection::Receive(std::string& into, int timeoutMs) {
    // A socket time-out of 0 means wait for ever, so it must not reach setsockopt. This is also
    // how ReadAll stops once its deadline has passed.
    if (timeoutMs <= 0) return false;
    // The time-out rides on the socket, so waiting and reading are one call.
    if (timeoutMs != m_receiveTimeoutMs) {
        // Whole seconds and the rest in microseconds: 2500 ms becomes {2, 500000}.
        const timeval limit{timeoutMs / 1000, timeoutMs % 1000 * 1000};
        if (setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0) return false;
        m_receiveTimeoutMs = timeoutMs;
    }
    char buffer[4096];
    const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string RawConnection::ReadAll(int timeoutMs) {
    std::string out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!Receive(out, static_cast<int>(left.count()))) break;
    }
    return out;
}

bool RawConnection::ClosedWithin(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        // Bytes that come before the close are read and dropped; otherwise poll would keep
        // reporting them and the close would not be seen.
        char buffer[4096];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return true;
    }
}

std::optional<nlohmann::json> Post(int port, const std::string& path, const std::optional<nlohmann::json>& body,
                                   const std::string& token) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    client.set_tcp_nodelay(true);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    auto result = body ? client.Post(path, headers, body->dump(), "application/json;charset=UTF-8")
                       : client.Get(path, headers);
    if (!result) return std::nullopt;
    // With exceptions off, a body that is not JSON comes back discarded and ends as none.
    nlohmann::json envelope = nlohmann::json::parse(result->body, nullptr, false);
    if (envelope.is_discarded()) return std::nullopt;
    envelope["status"] = result->status;
    return envelope;
}

} // namespace saveserver::test
