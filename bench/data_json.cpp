// Parsing a generated 1 MiB JSON document with the framework's own reader beside
// nlohmann::json (the platform reader). Reports bytes per second of input text.

#include "framework/data/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

/// An array of records shaped like the preference file's: numbers, texts (with escapes and
/// CJK), booleans, nulls, nested objects and lists; about 1 MiB.
const std::string& Document() {
    static const std::string text = [] {
        std::string out = "[";
        for (int i = 0; out.size() < (1u << 20); ++i) {
            if (i) out += ',';
            out += "{\"id\":" + std::to_string(i) + ",\"name\":\"item_" + std::to_string(i) +
                   " \\\"q\\\" 道具\",\"score\":" + std::to_string(i * 0.25) + ",\"ratio\":-1.5e-3" +
                   ",\"active\":" + (i % 2 ? "true" : "false") + ",\"owner\":null" +
                   ",\"tags\":[\"a\",\"b\",\"c\"],\"pos\":{\"x\":" + std::to_string(i % 97) +
                   ",\"y\":-2.75,\"z\":1000000},\"counts\":[1,2,3,4,5,6,7,8]}";
        }
        out += "]";
        return out;
    }();
    return text;
}

void BM_FrameworkJsonRead(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        GameFramework::JsonDataPtr root = GameFramework::Json::ToObject(text);
        if (!root) state.SkipWithError("the framework reader rejected the document");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FrameworkJsonRead)->Unit(benchmark::kMillisecond);

void BM_NlohmannJsonParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannJsonParse)->Unit(benchmark::kMillisecond);

void BM_FrameworkJsonWrite(benchmark::State& state) {
    const GameFramework::JsonDataPtr root = GameFramework::Json::ToObject(Document());
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::string text = GameFramework::Json::ToJson(root);
        bytes += static_cast<std::int64_t>(text.size());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FrameworkJsonWrite)->Unit(benchmark::kMillisecond);

} // namespace
