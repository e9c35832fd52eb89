// One web-request GET round trip on loopback: send, step the player until the operation
// completes on the main thread. Includes the worker hand-off and the main-thread post.

#include "engine/player/Player.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "tests/engine/web/LoopbackHttpServer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// Started once for the whole program; serves a body of the asked size at "/payload?size=N".
enginetest::LoopbackHttpServer& Server() {
    static enginetest::LoopbackHttpServer server;
    static const bool routed = [] {
        server.Route("/payload", [](const enginetest::HttpExchange& e) {
            std::size_t size = std::stoul(e.target.substr(e.target.find('=') + 1));
            return enginetest::HttpReply{200, std::string(size, 'p')};
        });
        return true;
    }();
    (void)routed;
    return server;
}

void BM_WebRequestLoopbackGet(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string url = Server().Url("/payload?size=" + std::to_string(size));
    engine::Player player;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto op = engine::WebRequest::Get(url)->SendWebRequest();
        while (!op->IsDone()) {
            player.Step();
            ++frames;
        }
        const auto& request = *op->GetWebRequest();
        if (request.GetResult() != engine::WebRequestResult::Success || request.GetData().size() != size) {
            state.SkipWithError(("request failed: " + request.GetError()).c_str());
            break;
        }
        benchmark::DoNotOptimize(request.GetData().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["frames/request"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WebRequestLoopbackGet)->Arg(1 << 10)->Arg(1 << 18)->Unit(benchmark::kMicrosecond);

} // namespace
