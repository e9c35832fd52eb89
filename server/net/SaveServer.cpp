#include "server/net/SaveServer.h"

#include "server/api/ReplyCodes.h"
#include "server/api/SaveApi.h"
#include "server/http/Router.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace saveserver {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

// A connection's socket, timers and coroutine name its strand by its own type, so handing the
// executor from one operation to the next copies a strand instead of wrapping it anew in a
// type-erased executor (an allocation each time).
using Strand = net::strand<net::io_context::executor_type>;
using Socket = net::basic_stream_socket<tcp, Strand>;
using Stream = beast::basic_stream<tcp, Strand>;
template <class T> using Task = net::awaitable<T, Strand>;
constexpr net::use_awaitable_t<Strand> kOnStrand;

/// One client connection; its coroutine and the drain share it on the connection's strand.
struct Connection {
    explicit Connection(Socket socket) : stream(std::move(socket)) {}
    Stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    bool reading = false;
    bool draining = false;
    std::string remote;
    // Kept from request to request, so their texts reuse what the last one allocated.
    ApiRequest api;
    std::string head;
    std::string body;
    std::string logLine;
};

/// The reply text a connection keeps for its next reply; a larger one is let go.
constexpr std::size_t kKeptReplyBytes = 16 * 1024;

/// The head of a reply as an HTTP/1.x writer puts it: status line, the type, the connection
/// header where the version's default is not what happens, and the length.
void WriteHead(std::string& out, int status, unsigned version, bool keepAlive, std::size_t length) {
    out.assign("HTTP/");
    out += static_cast<char>('0' + version / 10 % 10);
    out += '.';
    out += static_cast<char>('0' + version % 10);
    out += ' ';
    out.append(std::to_string(status));
    out += ' ';
    const beast::string_view reason = http::obsolete_reason(static_cast<http::status>(status));
    out.append(reason.data(), reason.size());
    out.append("\r\nContent-Type: application/json;charset=UTF-8\r\n");
    if (version >= 11 && !keepAlive) out.append("Connection: close\r\n");
    if (version < 11 && keepAlive) out.append("Connection: keep-alive\r\n");
    out.append("Content-Length: ").append(std::to_string(length)).append("\r\n\r\n");
}

/// Appends a client-given text made safe for one log line.
void AppendLogSafe(std::string& out, std::string_view text) {
    if (text.empty()) {
        out += '-';
        return;
    }
    for (char c : text.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 0x21 || u >= 0x7f ? '?' : c;
    }
}

void AppendTimestamp(std::string& out) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    out.append(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc));
}

std::string Timestamp() {
    std::string text;
    AppendTimestamp(text);
    return text;
}

ApiReply EdgeRefusal(int status, int code, std::string msg) {
    ApiReply reply;
    reply.status = status;
    reply.code = code;
    reply.msg = std::move(msg);
    return reply;
}

} // namespace

class SaveServer::Impl {
public:
    Impl(ServerSettings settings, SaveStore& store, LogSink log)
        : m_settings(std::move(settings)), m_log(std::move(log)), m_api(store, m_settings.limits),
          m_acceptor(m_ioc), m_signals(m_ioc) {
        if (!m_log) {
            m_log = [](const std::string& line) {
                static std::mutex lock;
                std::lock_guard guard(lock);
                std::cout << line << std::endl;
            };
        }
        m_api.AddRoutes(m_router);
    }

    void Start() {
        const tcp::endpoint endpoint(net::ip::make_address(m_settings.address), m_settings.port);
        m_acceptor.open(endpoint.protocol());
        m_acceptor.set_option(net::socket_base::reuse_address(true));
        m_acceptor.bind(endpoint);
        m_acceptor.listen(net::socket_base::max_listen_connections);
        m_port = m_acceptor.local_endpoint().port();
        net::co_spawn(m_ioc, Accept(), net::detached);
        for (int i = 0; i < std::max(1, m_settings.threads); ++i) m_threads.emplace_back([this] { m_ioc.run(); });
    }

    std::uint16_t Port() const { return m_port; }

    void Drain() {
        net::post(m_ioc, [this] {
            if (m_draining.exchange(true)) return;
            beast::error_code ignored;
            m_acceptor.close(ignored);
            m_signals.cancel(ignored);
            std::lock_guard guard(m_lock);
            for (auto& [raw, weak] : m_connections) {
                if (auto c = weak.lock()) {
                    net::post(c->stream.get_executor(), [c] {
                        c->draining = true;
                        // A connection waiting for its next request has nothing under way.
                        if (c->reading && c->buffer.size() == 0 && !(c->parser && c->parser->got_some()))
                            c->stream.cancel();
                    });
                }
            }
        });
    }

    void DrainOnSignals() {
        m_signals.add(SIGTERM);
        m_signals.add(SIGINT);
        m_signals.async_wait([this](const beast::error_code& ec, int signal) {
            if (ec) return;
            m_log(Timestamp() + " signal " + std::to_string(signal) + ": draining");
            Drain();
        });
    }

    void Wait() {
        for (std::thread& t : m_threads)
            if (t.joinable()) t.join();
        m_threads.clear();
    }

    bool Running() const { return !m_threads.empty(); }

private:
    net::awaitable<void> Accept() {
        while (!m_draining) {
            Socket socket(net::make_strand(m_ioc));
            beast::error_code ec;
            co_await m_acceptor.async_accept(socket, net::redirect_error(net::use_awaitable, ec));
            if (ec) {
                if (!m_acceptor.is_open()) break;
                // Out of descriptors and the like: pause briefly rather than spin.
                net::steady_timer pause(m_ioc, std::chrono::milliseconds(20));
                co_await pause.async_wait(net::redirect_error(net::use_awaitable, ec));
                continue;
            }
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket));
            const auto peer = connection->stream.socket().remote_endpoint(ignored);
            connection->remote = peer.address().to_string() + ":" + std::to_string(peer.port());
            {
                std::lock_guard guard(m_lock);
                if (m_connections.size() >= m_settings.maxConnections) {
                    m_log(Timestamp() + " " + connection->remote + " refused: more than maxConnections (" +
                          std::to_string(m_settings.maxConnections) + ")");
                    connection->stream.socket().close(ignored);
                    continue;
                }
                m_connections.emplace(connection.get(), connection);
            }
            net::co_spawn(connection->stream.get_executor(), Serve(connection), net::detached);
        }
    }

    Task<void> Serve(std::shared_ptr<Connection> c) {
        try {
            co_await ServeRequests(*c);
        } catch (const std::exception& e) {
            m_log(Timestamp() + " " + c->remote + " connection failed: " + e.what());
        }
        beast::error_code ignored;
        c->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        c->stream.close();
        std::lock_guard guard(m_lock);
        m_connections.erase(c.get());
    }

    Task<void> ServeRequests(Connection& c) {
        // The server's flag is set before the drain's sweep reaches the connections, so a
        // connection the sweep missed or has not reached yet drains too.
        const auto draining = [this, &c] { return c.draining || m_draining; };
        for (bool first = true;; first = false) {
            // Draining: a connection with nothing under way closes; a new one whose first request
            // has already arrived is served (and closed after it).
            if (draining() && c.buffer.size() == 0) {
                beast::error_code ec;
                if (!first || c.stream.socket().available(ec) == 0 || ec) co_return;
            }
            c.parser.emplace();
            c.parser->header_limit(static_cast<std::uint32_t>(m_settings.maxHeaderBytes));
            c.parser->body_limit(m_settings.limits.maxBodyBytes);
            c.stream.expires_after(m_settings.readTimeout);
            c.reading = true;
            beast::error_code ec;
            co_await http::async_read(c.stream, c.buffer, *c.parser, net::redirect_error(kOnStrand, ec));
            c.reading = false;
            const auto started = std::chrono::steady_clock::now();
            if (ec) {
                const bool partial = c.parser->got_some() || c.buffer.size() > 0;
                std::optional<ApiReply> refusal;
                if (ec == http::error::body_limit)
                    refusal = EdgeRefusal(413, ReplyCodes::OverLimit, "body larger than maxBodyBytes (" +
                                                                          std::to_string(m_settings.limits.maxBodyBytes) + ")");
                else if (ec == http::error::header_limit)
                    refusal = EdgeRefusal(431, ReplyCodes::OverLimit, "header larger than maxHeaderBytes (" +
                                                                          std::to_string(m_settings.maxHeaderBytes) + ")");
                else if (ec == beast::error::timeout) {
                    if (partial) m_log(Timestamp() + " " + c.remote + " request not received within readTimeout; closed");
                    co_return;
                } else if (ec == http::error::end_of_stream || ec == net::error::eof ||
                           ec == net::error::operation_aborted || ec == net::error::connection_reset || !partial) {
                    co_return;
                } else {
                    refusal = EdgeRefusal(400, ReplyCodes::BadRequest, "malformed HTTP request");
                }
                co_await Reply(c, "-", "-", *refusal, false, 11, started);
                co_await Linger(c);
                co_return;
            }
            auto& request = c.parser->get();
            ApiRequest& api = c.api;
            const auto method = request.method_string();
            api.method.assign(method.data(), method.size());
            const std::string_view target(request.target().data(), request.target().size());
            const std::string_view path = target.substr(0, target.find('?'));
            api.path.assign(path.data(), path.size());
            if (auto token = request.find("token"); token != request.end()) {
                if (!api.token) api.token.emplace();
                api.token->assign(token->value().data(), token->value().size());
            } else {
                api.token.reset();
            }
            api.body = std::move(request.body());
            ApiReply reply;
            try {
                reply = m_router.Handle(api);
            } catch (const std::exception&) {
                reply = EdgeRefusal(500, ReplyCodes::StoreFailed, "the server failed; nothing was stored");
            }
            api.body = std::string(); // an idle connection holds no request body
            const bool keepAlive = request.keep_alive() && !draining();
            if (!co_await Reply(c, api.method, api.path, reply, keepAlive, request.version(), started) || !keepAlive)
                co_return;
        }
    }

    /// After refusing a request mid-body: stops sending and reads what the client still
    /// sends for a moment, so that closing does not reset the connection before the client
    /// has read the refusal.
    Task<void> Linger(Connection& c) {
        beast::error_code ec;
        c.stream.socket().shutdown(tcp::socket::shutdown_send, ec);
        c.stream.expires_after(std::chrono::seconds(1));
        std::array<char, 65536> discard;
        while (!ec) co_await c.stream.async_read_some(net::buffer(discard), net::redirect_error(kOnStrand, ec));
    }

    /// Sends `reply` and logs the request's line; false when the write failed.
    Task<bool> Reply(Connection& c, const std::string& method, const std::string& path, const ApiReply& reply,
                     bool keepAlive, unsigned version, std::chrono::steady_clock::time_point started) {
        reply.WriteBody(c.body);
        WriteHead(c.head, reply.status, version, keepAlive, c.body.size());
        c.stream.expires_after(m_settings.writeTimeout);
        beast::error_code ec;
        const std::array<net::const_buffer, 2> bytes{net::buffer(c.head), net::buffer(c.body)};
        co_await net::async_write(c.stream, bytes, net::redirect_error(kOnStrand, ec));
        // A large reply's text is not held while the connection waits for its next request.
        if (c.body.capacity() > kKeptReplyBytes) c.body = std::string();
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
        // One line built in place, in the connection's text of the last line.
        std::string& line = c.logLine;
        line.clear();
        line.reserve(160);
        AppendTimestamp(line);
        line.append(" ").append(c.remote).append(" ");
        AppendLogSafe(line, method);
        line += ' ';
        AppendLogSafe(line, path);
        line.append(" ").append(std::to_string(reply.status));
        line.append(" code=").append(std::to_string(reply.code));
        line.append(" uid=").append(std::to_string(reply.uid));
        line.append(" ").append(std::to_string(micros / 1000)).append(".").append(std::to_string(micros / 100 % 10)).append("ms");
        if (ec) line.append(" (reply not delivered)");
        m_log(line);
        co_return !ec;
    }

    ServerSettings m_settings;
    LogSink m_log;
    Router m_router;
    SaveApi m_api;
    net::io_context m_ioc;
    tcp::acceptor m_acceptor;
    net::signal_set m_signals;
    std::vector<std::thread> m_threads;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_draining{false};
    std::mutex m_lock;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> m_connections;
};

SaveServer::SaveServer(ServerSettings settings, SaveStore& store, LogSink log)
    : m_impl(std::make_unique<Impl>(std::move(settings), store, std::move(log))) {}

SaveServer::~SaveServer() {
    if (m_impl->Running()) {
        m_impl->Drain();
        m_impl->Wait();
    }
}

void SaveServer::Start() {
    try {
        m_impl->Start();
    } catch (const boost::system::system_error& e) {
        throw std::runtime_error(std::string("cannot listen: ") + e.what());
    }
}
std::uint16_t SaveServer::Port() const { return m_impl->Port(); }
void SaveServer::Drain() { m_impl->Drain(); }
void SaveServer::DrainOnSignals() { m_impl->DrainOnSignals(); }
void SaveServer::Wait() { m_impl->Wait(); }

} // namespace saveserver
