/*
 * Puts a save server under load from many threads and measures its speed and whether it keeps
 * every user's data apart and complete. Each thread logs in as its own user, sends updates in turn
 * over one kept-open connection, reads a key back after every tenth update and compares all its
 * keys at the end. Threads share only atomic counters and, under a lock, the list of latencies.
 * Replies are first compared as text with the expected answer and parsed as JSON only when they
 * differ, which keeps the client's own cost low.
 */
#include "tests/server/LoadRun.h"
#include "tests/server/LoopbackClient.h"

#include <nlohmann/json.hpp>

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace saveserver::test {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string LoadFigures::Summary() const {
    // snprintf cuts the text off at the buffer's size, so very large figures shorten the line and
    // do not overrun it.
    char text[256];
    std::snprintf(text, sizeof text,
                  "%lld updates in %.2f s: %.0f updates/s, p50 %.2f ms, p99 %.2f ms; lost %lld, foreign reads %lld,"
                  " version faults %lld, failed requests %lld",
                  updates, seconds, updatesPerSecond, p50Ms, p99Ms, lostUpdates, foreignReads, versionFaults,
                  failedRequests);
    return text;
}

// Opens nothing yet. The first Post connects, and so does the next one after a Close.
KeepAliveClient::KeepAliveClient(int port) : m_port(port) {}
KeepAliveClient::~KeepAliveClient() = default;

// Returns a view into m_reply, valid until a later Post reads a reply or the client is destroyed.
// No value means no connection, a failed send or read, or a status other than 200. A failed
// request is not sent again.
std::optional<std::string_view> KeepAliveClient::Post(const std::string& path, const std::string& body, const std::string& token) {
    if (!m_connection) {
        m_connection.emplace(m_port);
        if (!m_connection->IsOpen()) {
            Close();
            return std::nullopt;
        }
    }
    m_request.clear();
    m_request.append("POST ").append(path).append(" HTTP/1.1\r\nHost: 127.0.0.1:").append(std::to_string(m_port));
    if (!token.empty()) m_request.append("\r\ntoken: ").append(token);
    m_request.append("\r\nContent-Type: application/json;charset=UTF-8\r\nContent-Length: ")
        .append(std::to_string(body.size()))
        .append("\r\n\r\n")
        .append(body);
    bool keepAlive = false;
    const bool replied = m_connection->Send(m_request) && ReadReply(keepAlive);
    // After a failed exchange the rest of a reply could still arrive and be taken for the answer
    // to the next request, so the connection is given up. A complete reply with an error status
    // leaves it open.
    if (!replied || !keepAlive) Close();
    if (!replied || m_status != 200) return std::nullopt;
    return std::string_view(m_reply);
}

void KeepAliveClient::Close() {
    m_connection.reset();
    // Bytes left from the old connection must not be read as the start of a reply on the new one.
    m_buffer.clear();
}

// Finds a header by name, ignoring case. The search starts after the first line break and so skips
// the status line. The result is a view into `head` without its leading spaces.
std::optional<std::string_view> KeepAliveClient::Header(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find("\r\n"); at != std::string_view::npos;) {
        const std::size_t start = at + 2;
        const std::size_t end = head.find("\r\n", start);
        // The head is cut before its final blank line, so the last header has no line break after
        // it and runs to the end.
        const std::string_view line = head.substr(start, end == std::string_view::npos ? end : end - start);
        // The colon must come right after the name, so a longer header that starts with the same
        // letters does not match. The size test comes first and keeps the index in range.
        if (line.size() > name.size() && line[name.size()] == ':' && strncasecmp(line.data(), name.data(), name.size()) == 0) {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return value;
        }
        at = end;
    }
    return std::nullopt;
}

// Reads one whole reply, head and then body, and leaves the body in m_reply. False means a
// timeout, a closed connection or a head it cannot use.
bool KeepAliveClient::ReadReply(bool& keepAlive) {
    std::size_t headEnd;
    while ((headEnd = m_buffer.find("\r\n\r\n")) == std::string::npos)
        if (!m_connection->Receive(m_buffer, kReadTimeoutMs)) return false;
    const std::string_view head(m_buffer.data(), headEnd);
    // "HTTP/1.1 200 OK"
    if (!head.starts_with("HTTP/1.1 ") || head.size() < 12) return false;
    m_status = 0;
    // "HTTP/1.1 " takes nine characters, so the three digits of the status stand at 9 to 11.
    std::from_chars(head.data() + 9, head.data() + 12, m_status);
    const auto length = Header(head, "Content-Length");
    // The body's end is known only from its length, so a reply without Content-Length, such as a
    // chunked one, counts as failed.
    if (!length) return false;
    std::size_t size = 0;
    std::from_chars(length->data(), length->data() + length->size(), size);
    const auto connection = Header(head, "Connection");
    // An HTTP/1.1 connection stays open unless the server says close. This is worked out before
    // the body is read, because the header views point into m_buffer and may dangle once it grows.
    keepAlive = !(connection && strncasecmp(connection->data(), "close", 5) == 0);
    const std::size_t bodyStart = headEnd + 4;
    while (m_buffer.size() < bodyStart + size)
        if (!m_connection->Receive(m_buffer, kReadTimeoutMs)) return false;
    m_reply.assign(m_buffer, bodyStart, size);
    // Removes just this reply; bytes that arrived after it stay as the start of the next one.
    m_buffer.erase(0, bodyStart + size);
    return true;
}

namespace {
// Update i goes to key i % 5, so update 7 writes key2, and each key's version rises once every
// five updates.
constexpr int kKeysPerClient = 5;

/// The envelope of a reply with code 0, or none.
std::optional<json> Envelope(const std::optional<std::string_view>& text) {
    if (!text) return std::nullopt;
    // Parsing without exceptions: a broken text gives a discarded value, which the next line turns
    // into no envelope.
    json reply = json::parse(*text, nullptr, false);
    if (reply.is_discarded() || reply.value("code", -1) != 0) return std::nullopt;
    return reply;
}

std::optional<json> Call(KeepAliveClient& client, const std::string& path, const json& body, const std::string& token) {
    return Envelope(client.Post(path, body.dump(), token));
}

/// `text` as a JSON string (the run's keys and texts hold nothing that needs more than this).
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // A quote or backslash gets a backslash in front; control characters are passed through
        // unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendNumber(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign. to_chars writes no terminator,
    // so the end pointer it returns sets the length.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

/// Into `text`: the envelope the server answers an update of one key with.
void UpdatedEnvelope(std::string& text, const std::string& key, std::int64_t version) {
    // Has to match the server's reply byte for byte, key order included. For key3 at version 7 it
    // is {"code":0,"data":{"version":{"key3":7}},"msg":"ok"}. A server that formats differently is
    // still judged correctly, only through the slower JSON path.
    text.assign(R"({"code":0,"data":{"version":{)");
    AppendQuoted(text, key);
    text += ':';
    AppendNumber(text, version);
    text.append(R"(}},"msg":"ok"})");
}

/// Into `text`: the envelope the server answers a read of one key with.
void ReadEnvelope(std::string& text, const std::string& key, const std::string& stored, std::int64_t version) {
    text.assign(R"({"code":0,"data":{"data":{)");
    AppendQuoted(text, key);
    text += ':';
    AppendQuoted(text, stored);
    text.append(R"(},"version":{)");
    AppendQuoted(text, key);
    text += ':';
    AppendNumber(text, version);
    text.append(R"(}},"msg":"ok"})");
}
} // namespace

// Runs `clients` threads of `updates` updates each and returns once all have finished. It expects
// users without stored data, since the first update of a key should be answered with version 1.
LoadFigures RunLoad(int port, int clients, int updates) {
    std::atomic<long long> lost{0}, foreign{0}, versionFaults{0}, failed{0}, acknowledged{0};
    std::mutex latencyLock;
    std::vector<double> latencies;
    const auto started = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The client number is captured by value because the loop goes on changing it. The rest is
        // captured by reference, which holds because all threads are joined before these locals go
        // away.
        threads.emplace_back([&, c] {
            KeepAliveClient client(port);
            // Unique per client. Every stored text starts with this name and "#", which is how a
            // read reveals another user's data.
            const std::string me = "load-" + std::to_string(c) + "-" + std::to_string(port);
            auto login = Call(client, "/auth/login", json{{"userId", me}}, "");
            if (!login) {
                // Without a login none of this client's updates can be sent, so all of them count
                // as failed.
                failed += updates;
                return;
            }
            const std::string token = (*login)["data"]["token"];
            std::map<std::string, std::int64_t> versions;
            std::map<std::string, std::string> last;
            std::vector<double> mine;
            mine.reserve(static_cast<std::size_t>(updates));
            // Each update's texts are written over the last one's.
            std::string key, text, body, expected;
            for (int i = 0; i < updates; ++i) {
                key.assign("key");
                AppendNumber(key, i % kKeysPerClient);
                text.assign(me).append("#");
                AppendNumber(text, i);
                body = R"({"Datas":{)";
                AppendQuoted(body, key);
                body += ':';
                AppendQuoted(body, text);
                body += "}}";
                const auto before = Clock::now();
                const auto answer = client.Post("/data/private/update", body, token);
                // Failed requests are timed as well, and a reconnect counts towards the request
                // that needed it. Building the body is left out.
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                // The expected answer is matched whole; anything else is read as JSON and judged.
                std::int64_t& known = versions[key];
                UpdatedEnvelope(expected, key, known + 1);
                if (answer && *answer == expected) {
                    ++known;
                } else if (auto reply = Envelope(answer)) {
                    const std::int64_t version = (*reply)["data"]["version"].value(key, -1);
                    if (version != known + 1) ++versionFaults;
                    // Takes over the server's version so that one jump is counted once. If an
                    // update at version 4 is applied but its reply is lost, the next answer says 6
                    // where 5 was expected: one fault, and counting goes on from 6.
                    known = version;
                } else {
                    ++failed;
                    // An update without a valid answer leaves `last` alone, so the final check
                    // asks only for acknowledged texts.
                    continue;
                }
                ++acknowledged;
                last[key] = text;
                // With five keys, updates 9, 19, 29 and so on all belong to key4, so that is the
                // key read back here.
                if (i % 10 == 9) {
                    body = R"({"keys":[)";
                    AppendQuoted(body, key);
                    body += "]}";
                    const auto read = client.Post("/data/private/get", body, token);
                    ReadEnvelope(expected, key, text, known);
                    if (read && *read == expected) continue;
                    const auto envelope = Envelope(read);
                    // Only a missing envelope or another user's text is counted at this point. An
                    // outdated text of the client's own is left to the comparison at the end.
                    if (!envelope) ++failed;
                    else if (!(*envelope)["data"]["data"].value(key, "").starts_with(me + "#")) ++foreign;
                }
            }
            std::vector<std::string> keys;
            for (const auto& [key, _] : last) keys.push_back(key);
            auto all = Call(client, "/data/private/get", json{{"keys", keys}}, token);
            if (!all) {
                // If the final read fails, no key can be confirmed and each one counts as lost.
                lost += static_cast<long long>(last.size());
            } else {
                for (const auto& [key, text] : last) {
                    const std::string stored = (*all)["data"]["data"].value(key, "");
                    if (!stored.starts_with(me + "#")) ++foreign;
                    // Text and version must both match the last acknowledged update. Another
                    // user's text differs too, so it counts as foreign and as lost. Only the final
                    // state of a key is compared, so a client adds at most five.
                    if (stored != text || (*all)["data"]["version"].value(key, -1) != versions[key]) ++lost;
                }
            }
            // Each thread hands over its latencies once, at the end, so waiting for the lock is
            // never part of a measured request.
            std::lock_guard guard(latencyLock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    // Counters and latencies are read only after every thread has ended, so no lock is needed from
    // here on.
    for (std::thread& t : threads) t.join();
    LoadFigures figures;
    // Covers the logins, the read-backs and the final check too, so the rate is a little below
    // that of the updates alone.
    figures.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    figures.updates = acknowledged;
    figures.lostUpdates = lost;
    figures.foreignReads = foreign;
    figures.versionFaults = versionFaults;
    figures.failedRequests = failed;
    figures.updatesPerSecond = figures.seconds > 0 ? static_cast<double>(figures.updates) / figures.seconds : 0;
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        // Taken by position in the sorted list: with 200 latencies p50 is at index 100 and p99 at
        // index 198. With no latencies both keep their initial values.
        figures.p50Ms = latencies[latencies.size() / 2];
        figures.p99Ms = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    return figures;
}

} // namespace saveserver::test
