#pragma once
// Servers for the network-layer tests, all on 127.0.0.1 and OS-chosen ports:
//   TestHttpServer: cpp-httplib routes (HTTP, or HTTPS with a certificate made at test time),
//                   recording every request, with handlers that hold until released;
//   RawHttpServer:  a scripted socket peer for answers no well-behaved server gives (resets,
//                   short bodies, endless bodies, silence).

#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include <httplib.h>

#include <arpa/inet.h>
#include <strings.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nettest {

/// One request as a route saw it.
struct SeenRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  ///< as sent (httplib keeps names case-insensitive)
    std::string body;
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return {};
    }
};

/// cpp-httplib on 127.0.0.1: routes answer GET and POST of a path; every request is recorded
/// before its handler runs.
class TestHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Plain HTTP.
    TestHttpServer() : m_server(std::make_unique<httplib::Server>()) {}
    /// HTTPS with the PEM certificate chain and key at these paths.
    TestHttpServer(const std::string& certificateFile, const std::string& keyFile)
        : m_server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())), m_https(true) {
        if (!m_server->is_valid()) throw std::runtime_error("test server: certificate or key not usable");
    }
    ~TestHttpServer() { Stop(); }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Answers GET and POST of `path` with `handler`.
    void Route(const std::string& path, Handler handler) {
        auto wrapped = [this, handler](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            handler(request, response);
        };
        m_server->Get(path, wrapped);
        m_server->Post(path, wrapped);
    }
    /// Starts listening; call after the routes are set.
    void Start() {
        m_server->set_keep_alive_max_count(1000);
        // A stop waits for open connections to go idle this long.
        m_server->set_keep_alive_timeout(1);
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0) throw std::runtime_error("test server: bind failed");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // stop() only reaches a server whose accept loop runs.
        for (int i = 0; i < 5000 && !m_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        Release();
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
        }
    }

    std::string Url(const std::string& path) const {
        return std::string(m_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

    /// For handlers: waits until Release (or `limit`).
    void Hold(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, limit, [this] { return m_released; });
    }
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

    std::vector<SeenRequest> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    int RequestCount() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_requests.size());
    }

private:
    void Record(const httplib::Request& request) {
        SeenRequest seen{request.method, request.path, {}, request.body};
        for (const auto& [name, value] : request.headers) seen.headers[name] = value;
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(std::move(seen));
        }
        m_changed.notify_all();
    }

    std::unique_ptr<httplib::Server> m_server;
    bool m_https = false;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    std::vector<SeenRequest> m_requests;
};

/// A socket peer that reads one request head per connection and then runs a script with the
/// connection's descriptor (send raw bytes, wait, close, reset). Connections close after it.
class RawHttpServer {
public:
    using Script = std::function<void(int fd, RawHttpServer& server)>;

    explicit RawHttpServer(Script script) : m_script(std::move(script)) {
        m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listenFd, 16) != 0 || ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("raw server: bind failed");
        m_port = ntohs(address.sin_port);
        m_accept = std::thread([this] { AcceptLoop(); });
    }
    ~RawHttpServer() {
        m_stopping = true;
        ::shutdown(m_listenFd, SHUT_RDWR);
        m_accept.join();
        ::close(m_listenFd);
        for (auto& t : m_connections) t.join();
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    bool Stopping() const { return m_stopping; }
    int Connections() const { return m_count; }

    /// Sends all of `bytes`; false once the peer is gone.
    static bool Send(int fd, const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }
    /// Makes the close of `fd` send a reset instead of an orderly end.
    static void ResetOnClose(int fd) {
        linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }

private:
    void AcceptLoop() {
        for (;;) {
            int fd = ::accept(m_listenFd, nullptr, nullptr);
            if (fd < 0) return;
            ++m_count;
            m_connections.emplace_back([this, fd] {
                std::string head;
                char chunk[4096];
                while (head.find("\r\n\r\n") == std::string::npos) {
                    ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
                    if (got <= 0) break;
                    head.append(chunk, static_cast<std::size_t>(got));
                }
                m_script(fd, *this);
                ::close(fd);
            });
        }
    }

    Script m_script;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_count{0};
    std::thread m_accept;
    std::vector<std::thread> m_connections;
};

} // namespace nettest
