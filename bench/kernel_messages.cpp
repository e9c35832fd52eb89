// Cost of one message send to many listeners, the bus's hot path, and of removing N listeners
// of one name (which should grow linearly).
#include "framework/kernel/MsgDispatcher.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

// Measures the message dispatcher by registering one counter per listener under a single message
// name, then sending to them or removing them. The dispatcher's listener table is static and so
// shared by the benchmarks, which is why each one clears it before filling it and again at its
// end. The handlers point into a vector of counters, so that vector keeps its size while they are
// registered. The two removal benchmarks refill the table with the timer paused and report their
// size for a linear fit.
struct Counter {
    long long calls = 0;
    void OnMessage(const ObjectArray* args) { calls += static_cast<long long>(args->size()); }
};

void BM_SendMessageToListeners(benchmark::State& state) {
    MsgDispatcher::ClearEvent();
    const auto listenerCount = static_cast<std::size_t>(state.range(0));
    // Sized once and never grown: the handlers keep the addresses of the elements, which a
    // reallocation would leave dangling.
    std::vector<Counter> counters(listenerCount);
    for (auto& counter : counters)
        MsgDispatcher::AddEventListener("RefreshGold", EventHandler::From(&counter, &Counter::OnMessage));
    // Three arguments, so each send adds 3 to every counter it reaches.
    const ObjectArray args{100, std::string("gold"), true};

    for (auto _ : state) {
        MsgDispatcher::SendMessage("RefreshGold", args);
        // Makes the compiler treat memory as read here, so the counters' updates cannot be dropped
        // or merged across sends.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    MsgDispatcher::ClearEvent();
}
BENCHMARK(BM_SendMessageToListeners)->Arg(1000);

void AddListeners(std::vector<Counter>& counters) {
    for (auto& counter : counters)
        MsgDispatcher::AddEventListener("RefreshGold", EventHandler::From(&counter, &Counter::OnMessage));
}

/// Every listener removed in registration order, outside any send.
void BM_RemoveEventListeners(benchmark::State& state) {
    const auto listenerCount = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> counters(listenerCount);
    for (auto _ : state) {
        // The previous round removed every listener, so each round registers them afresh, outside
        // the measured time.
        state.PauseTiming();
        MsgDispatcher::ClearEvent();
        AddListeners(counters);
        state.ResumeTiming();
        // A handler built again from the same object and method identifies the one to remove, so
        // none has to be stored.
        for (auto& counter : counters)
            MsgDispatcher::RemoveEventListener("RefreshGold", EventHandler::From(&counter, &Counter::OnMessage));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Gives the complexity fit its N: 1,000, 10,000 and 100,000 over the range.
    state.SetComplexityN(state.range(0));
    MsgDispatcher::ClearEvent();
}
BENCHMARK(BM_RemoveEventListeners)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// Every listener removed by the first one while a send runs (the send still reaches them all).
void BM_RemoveEventListenersDuringSend(benchmark::State& state) {
    const auto listenerCount = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> counters(listenerCount);
    const ObjectArray args{1};
    for (auto _ : state) {
        state.PauseTiming();
        MsgDispatcher::ClearEvent();
        // Registered before the counters so that it runs first, while all of them are still to be
        // called. A lambda has no member pointer to be known by, so it is registered under the
        // vector's address and a name.
        MsgDispatcher::AddEventListener("RefreshGold", EventHandler::From(&counters, "remover", [&counters](const ObjectArray*) {
            for (auto& counter : counters)
                MsgDispatcher::RemoveEventListener("RefreshGold", EventHandler::From(&counter, &Counter::OnMessage));
        }));
        AddListeners(counters);
        state.ResumeTiming();
        MsgDispatcher::SendMessage("RefreshGold", args);
    }
    benchmark::DoNotOptimize(counters.front().calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    MsgDispatcher::ClearEvent();
}
BENCHMARK(BM_RemoveEventListenersDuringSend)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
