#include "tests/server/LoadRun.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace saveserver::test {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string LoadFigures::Summary() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%lld updates in %.2f s: %.0f updates/s, p50 %.2f ms, p99 %.2f ms; lost %lld, foreign reads %lld,"
                  " version faults %lld, failed requests %lld",
                  updates, seconds, updatesPerSecond, p50Ms, p99Ms, lostUpdates, foreignReads, versionFaults,
                  failedRequests);
    return text;
}

namespace {
constexpr int kKeysPerClient = 5;

std::optional<json> Call(httplib::Client& client, const std::string& path, const json& body, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("token", token);
    auto result = client.Post(path, headers, body.dump(), "application/json;charset=UTF-8");
    if (!result || result->status != 200) return std::nullopt;
    json reply = json::parse(result->body, nullptr, false);
    if (reply.is_discarded() || reply.value("code", -1) != 0) return std::nullopt;
    return reply;
}
} // namespace

LoadFigures RunLoad(int port, int clients, int updates) {
    std::atomic<long long> lost{0}, foreign{0}, versionFaults{0}, failed{0}, acknowledged{0};
    std::mutex latencyLock;
    std::vector<double> latencies;
    const auto started = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            const std::string me = "load-" + std::to_string(c) + "-" + std::to_string(port);
            auto login = Call(client, "/auth/login", json{{"userId", me}}, "");
            if (!login) {
                failed += updates;
                return;
            }
            const std::string token = (*login)["data"]["token"];
            std::map<std::string, std::int64_t> versions;
            std::map<std::string, std::string> last;
            std::vector<double> mine;
            mine.reserve(static_cast<std::size_t>(updates));
            for (int i = 0; i < updates; ++i) {
                const std::string key = "key" + std::to_string(i % kKeysPerClient);
                const std::string text = me + "#" + std::to_string(i);
                const auto before = Clock::now();
                auto reply = Call(client, "/data/private/update", json{{"Datas", {{key, text}}}}, token);
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                if (!reply) {
                    ++failed;
                    continue;
                }
                ++acknowledged;
                const std::int64_t version = (*reply)["data"]["version"].value(key, -1);
                if (version != versions[key] + 1) ++versionFaults;
                versions[key] = version;
                last[key] = text;
                if (i % 10 == 9) {
                    auto read = Call(client, "/data/private/get", json{{"keys", {key}}}, token);
                    if (!read) ++failed;
                    else if (!(*read)["data"]["data"].value(key, "").starts_with(me + "#")) ++foreign;
                }
            }
            std::vector<std::string> keys;
            for (const auto& [key, _] : last) keys.push_back(key);
            auto all = Call(client, "/data/private/get", json{{"keys", keys}}, token);
            if (!all) {
                lost += static_cast<long long>(last.size());
            } else {
                for (const auto& [key, text] : last) {
                    const std::string stored = (*all)["data"]["data"].value(key, "");
                    if (!stored.starts_with(me + "#")) ++foreign;
                    if (stored != text || (*all)["data"]["version"].value(key, -1) != versions[key]) ++lost;
                }
            }
            std::lock_guard guard(latencyLock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    for (std::thread& t : threads) t.join();
    LoadFigures figures;
    figures.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    figures.updates = acknowledged;
    figures.lostUpdates = lost;
    figures.foreignReads = foreign;
    figures.versionFaults = versionFaults;
    figures.failedRequests = failed;
    figures.updatesPerSecond = figures.seconds > 0 ? static_cast<double>(figures.updates) / figures.seconds : 0;
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        figures.p50Ms = latencies[latencies.size() / 2];
        figures.p99Ms = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    return figures;
}

} // namespace saveserver::test
