// The save-data server on 127.0.0.1: 100 clients x 1,000 updates each, concurrently, each its
// own account (on SQLite, and on PostgreSQL when a local cluster can be started), and single
// login and update round trips. Figures: updates per second, p50 and p99 latency.
#include "server/net/SaveServer.h"
#include "server/store/OpenStore.h"
#include "tests/server/LoadRun.h"
#include "tests/server/PgCluster.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

using namespace saveserver;
using nlohmann::json;

/// A store and a server on a free port, for one benchmark.
struct Rig {
    explicit Rig(const std::string& spec) : store(OpenStore(spec, 8)) {
        ServerSettings settings;
        settings.address = "127.0.0.1";
        // Port 0 lets the system pick a free port, so parallel runs don't collide. The real number
        // is known only once Start has run, and callers ask Port() for it.
        settings.port = 0;
        settings.threads = 8;
        // The server gets a reference to the store, not ownership, and a message callback that
        // drops its text, so no output is mixed into the timings.
        server = std::make_unique<SaveServer>(settings, *store, [](const std::string&) {});
        server->Start();
    }
    // Declared before the server on purpose: members are destroyed in reverse order, so the server
    // goes first and never outlives the store it refers to.
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<SaveServer> server;
};

// Answers the text OpenStore takes. An empty answer means PostgreSQL is not available and the
// benchmark is already marked as skipped, so callers just return. The SQLite file lies inside the
// folder, so the caller declares the folder before its Rig and thus outlives it.
std::string StoreSpec(bool postgres, test::TempFolder& folder, benchmark::State& state) {
    if (!postgres) return "sqlite:" + (folder.Path() / "bench.db").string();
    std::string reason;
    test::PgCluster* cluster = test::PgCluster::Get(reason);
    if (!cluster) {
        state.SkipWithError(("PostgreSQL: " + reason).c_str());
        return {};
    }
    return cluster->NewDatabase();
}

// Sorts the caller's samples in place. With 1,000 samples, p50 is the one at index 500 and p99 the
// one at index 990.
void Percentiles(benchmark::State& state, std::vector<double>& ms) {
    // With no samples there is no element to read, and size() - 1 would wrap around to a huge
    // index.
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_Load(benchmark::State& state) {
    const bool postgres = state.range(0) == 1;
    test::TempFolder folder;
    const std::string spec = StoreSpec(postgres, folder, state);
    if (spec.empty()) return;
    Rig rig(spec);
    test::LoadFigures figures;
    for (auto _ : state) figures = test::RunLoad(rig.server->Port(), 100, 1000);
    // Printed before the check below, so the summary is seen even when the run is marked as
    // failed.
    std::cout << (postgres ? "PostgreSQL: " : "SQLite: ") << figures.Summary() << std::endl;
    state.counters["updates_per_s"] = figures.updatesPerSecond;
    state.counters["p50_ms"] = figures.p50Ms;
    state.counters["p99_ms"] = figures.p99Ms;
    state.counters["lost"] = static_cast<double>(figures.lostUpdates);
    state.counters["foreign_reads"] = static_cast<double>(figures.foreignReads);
    state.counters["version_faults"] = static_cast<double>(figures.versionFaults);
    if (figures.lostUpdates || figures.foreignReads || figures.versionFaults || figures.failedRequests)
        state.SkipWithError("the load run lost or mixed data");
}
// Argument 0 is SQLite and 1 is PostgreSQL. One iteration is already 100,000 updates. Wall time is
// used because the work is done on other threads, which this thread's CPU time would not count.
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->ArgName("postgres")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// One request at a time on a keep-alive connection: `update` false times logins.
void RoundTrip(benchmark::State& state, bool update) {
    const bool postgres = state.range(0) == 1;
    test::TempFolder folder;
    const std::string spec = StoreSpec(postgres, folder, state);
    if (spec.empty()) return;
    Rig rig(spec);
    test::KeepAliveClient client(rig.server->Port());
    const std::string login = json{{"userId", "bench"}}.dump();
    // An untimed login that proves the server answers and supplies the token the updates send.
    // Logins themselves go out with an empty token.
    const auto first = client.Post("/auth/login", login, "");
    if (!first) {
        state.SkipWithError("the first login failed");
        return;
    }
    // A reply that is not JSON, or has no string at this place, throws here.
    const std::string token = json::parse(*first)["data"]["token"];
    std::vector<double> ms;
    int i = 0;
    for (auto _ : state) {
        // The clock starts before the request body is built, so an update's figure includes making
        // its JSON.
        const auto before = std::chrono::steady_clock::now();
        const auto reply =
            update ? client.Post("/data/private/update",
                                 json{{"Datas", {{"CoinModel", "{\"gold\":" + std::to_string(++i) + "}"}}}}.dump(), token)
                   : client.Post("/auth/login", login, "");
        if (!reply) state.SkipWithError("request failed");
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    Percentiles(state, ms);
}
void BM_LoginRoundTrip(benchmark::State& state) { RoundTrip(state, false); }
void BM_UpdateRoundTrip(benchmark::State& state) { RoundTrip(state, true); }
BENCHMARK(BM_LoginRoundTrip)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UpdateRoundTrip)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
