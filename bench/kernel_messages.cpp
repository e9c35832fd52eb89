// Cost of one message send to many listeners, the bus's hot path.
#include "framework/kernel/MsgDispatcher.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

struct Counter {
    long long calls = 0;
    void OnMessage(const ObjectArray* args) { calls += static_cast<long long>(args->size()); }
};

void BM_SendMessageToListeners(benchmark::State& state) {
    MsgDispatcher::ClearEvent();
    const auto listenerCount = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> counters(listenerCount);
    for (auto& counter : counters)
        MsgDispatcher::AddEventListener("RefreshGold", EventHandler::From(&counter, &Counter::OnMessage));
    const ObjectArray args{100, std::string("gold"), true};

    for (auto _ : state) {
        MsgDispatcher::SendMessage("RefreshGold", args);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    MsgDispatcher::ClearEvent();
}
BENCHMARK(BM_SendMessageToListeners)->Arg(1000);

} // namespace
