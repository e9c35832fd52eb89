#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for web-request tests and benchmarks. Debian's
// cpp-httplib keeps its server in a shared library that the test programs do not link, so this
// stays on plain sockets: one thread accepts, one thread per connection, keep-alive, GET only.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace enginetest {

/// One request as the handler sees it.
struct HttpExchange {
    std::string method;
    std::string target;                         ///< path and query, as sent
    std::map<std::string, std::string> headers; ///< names in lower case
};

/// The answer a handler gives.
struct HttpReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// When set, the body is sent in two parts and this runs in between (on the server thread).
    std::size_t splitAt = 0;
    std::function<void()> betweenParts;
};

/// Serves routes by path on an OS-chosen loopback port until destroyed.
class LoopbackHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;

    LoopbackHttpServer() {
        m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listenFd < 0) throw std::runtime_error("loopback server: socket failed");
        int yes = 1;
        ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listenFd, 64) != 0 ||
            ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(m_listenFd);
            throw std::runtime_error("loopback server: bind failed");
        }
        m_port = ntohs(address.sin_port);
        m_acceptThread = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_released = true;
        }
        m_changed.notify_all();
        ::shutdown(m_listenFd, SHUT_RDWR);
        m_acceptThread.join();
        ::close(m_listenFd);
        {
            std::lock_guard lock(m_mutex);
            for (int fd : m_openConnections) ::shutdown(fd, SHUT_RDWR);
        }
        for (auto& t : m_connectionThreads) t.join();
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Answers requests for `path` (the target without its query). Unknown paths get 404.
    void Route(std::string path, Handler handler) {
        std::lock_guard lock(m_mutex);
        m_routes[std::move(path)] = std::move(handler);
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    /// For handlers: waits until Release, server shutdown, or `limit`, whichever comes first.
    void HoldUntilReleased(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, limit, [this] { return m_released; });
    }
    /// Lets every held handler go on (and later ones pass at once).
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

    /// Requests received so far (counted before the handler runs).
    int RequestCount() const {
        std::lock_guard lock(m_mutex);
        return m_requestCount;
    }

private:
    static const char* Reason(int status) {
        switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 302: return "Found";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Unknown";
        }
    }

    static bool SendAll(int fd, const char* data, std::size_t size) {
        while (size > 0) {
            ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    void AcceptLoop() {
        for (;;) {
            int fd = ::accept(m_listenFd, nullptr, nullptr);
            if (fd < 0) return;
            // Head and body may go out in separate sends; without this, Nagle's algorithm and
            // the peer's delayed acknowledgement stall every kept-alive response.
            int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            std::lock_guard lock(m_mutex);
            if (m_stopping) {
                ::close(fd);
                return;
            }
            m_openConnections.insert(fd);
            m_connectionThreads.emplace_back([this, fd] { Serve(fd); });
        }
    }

    /// Reads one request head; false when the peer closed or sent garbage.
    static bool ReadRequest(int fd, std::string& buffer, HttpExchange& exchange) {
        std::size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (buffer.size() > 64 * 1024) return false;
            char chunk[4096];
            ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
        std::string head = buffer.substr(0, end);
        buffer.erase(0, end + 4);
        std::size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        std::size_t first = requestLine.find(' ');
        std::size_t second = requestLine.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos) return false;
        exchange.method = requestLine.substr(0, first);
        exchange.target = requestLine.substr(first + 1, second - first - 1);
        exchange.headers.clear();
        while (lineEnd != std::string::npos) {
            std::size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
            exchange.headers[name] = valueStart == std::string::npos ? std::string() : line.substr(valueStart);
        }
        return true;
    }

    void Serve(int fd) {
        std::string buffer;
        HttpExchange exchange;
        while (ReadRequest(fd, buffer, exchange)) {
            Handler handler;
            {
                std::lock_guard lock(m_mutex);
                ++m_requestCount;
                std::string path = exchange.target.substr(0, exchange.target.find('?'));
                if (auto it = m_routes.find(path); it != m_routes.end()) handler = it->second;
            }
            HttpReply reply = handler ? handler(exchange) : HttpReply{404, "no such route", {}, 0, {}};
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
            head += "\r\n";
            std::size_t split = reply.betweenParts ? std::min(reply.splitAt, reply.body.size()) : reply.body.size();
            head.append(reply.body, 0, split);
            bool ok = SendAll(fd, head.data(), head.size());
            if (ok && reply.betweenParts) {
                reply.betweenParts();
                ok = SendAll(fd, reply.body.data() + split, reply.body.size() - split);
            }
            auto connection = exchange.headers.find("connection");
            if (!ok || (connection != exchange.headers.end() && connection->second == "close")) break;
        }
        std::lock_guard lock(m_mutex);
        m_openConnections.erase(fd);
        ::close(fd);
    }

    int m_listenFd = -1;
    int m_port = 0;
    std::thread m_acceptThread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_released = false;
    int m_requestCount = 0;
    std::map<std::string, Handler> m_routes;
    std::set<int> m_openConnections;
    std::vector<std::thread> m_connectionThreads;
};

/// A loopback port that is bound but not listening, so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (m_fd >= 0) ::close(m_fd);
            throw std::runtime_error("refusing port: bind failed");
        }
        m_port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(m_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace enginetest
