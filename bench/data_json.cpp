// Parsing a generated 1 MiB JSON document with the framework's own reader beside
// nlohmann::json (the platform reader), and the same for configuration-table documents: the
// shipped tables and a 1 MiB table of the same shape, pretty-printed as the tables are written.
// Reports bytes per second of input text.

#include "framework/data/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

/// A configuration table in its wrapper form, rows written one member per line as the shipped
/// tables are: ids, names (some CJK), floats, flags and nested lists; about 1 MiB.
const std::string& TableDocument() {
    static const std::string text = [] {
        std::string out = "{\n  \"Datas\": [\n";
        for (int i = 0; out.size() < (1u << 20); ++i) {
            if (i) out += ",\n";
            out += "    {\n      \"id\": " + std::to_string(i + 1) + ",\n      \"name\": \"Role_" + std::to_string(i) +
                   " 角色\",\n      \"moveSpeed\": " + std::to_string(4 + (i % 17) * 0.125) +
                   ",\n      \"strikeRange\": 1.6,\n      \"isPlayer\": " + (i % 5 ? "false" : "true") +
                   ",\n      \"skins\": [{\"datas\": [" + std::to_string(i * 10 + 1) + ", " + std::to_string(i * 10 + 2) +
                   "]}],\n      \"taunts\": [{\"datas\": [\"Come on!\", \"Too slow!\"]}]\n    }";
        }
        out += "\n  ]\n}\n";
        return out;
    }();
    return text;
}

/// The shipped JSON tables, each as written in assets/config.
const std::vector<std::string>& ShippedTables() {
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(GF_CONFIG_DIR)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return out;
    }();
    return tables;
}

template <class Parse>
void ReadDocuments(benchmark::State& state, const std::vector<std::string>& documents, Parse parse) {
    std::int64_t bytes = 0;
    for (const auto& d : documents) bytes += static_cast<std::int64_t>(d.size());
    for (auto _ : state)
        for (const auto& d : documents)
            if (!parse(d)) state.SkipWithError("a reader rejected a table");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

bool FrameworkRead(const std::string& text) {
    GameFramework::JsonDataPtr root = GameFramework::Json::ToObject(text);
    benchmark::DoNotOptimize(root);
    return root != nullptr;
}

bool NlohmannParse(const std::string& text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(root);
    return !root.is_discarded();
}

void BM_FrameworkJsonReadTable(benchmark::State& state) { ReadDocuments(state, {TableDocument()}, FrameworkRead); }
BENCHMARK(BM_FrameworkJsonReadTable)->Unit(benchmark::kMillisecond);

void BM_NlohmannJsonParseTable(benchmark::State& state) { ReadDocuments(state, {TableDocument()}, NlohmannParse); }
BENCHMARK(BM_NlohmannJsonParseTable)->Unit(benchmark::kMillisecond);

void BM_FrameworkJsonReadShippedTables(benchmark::State& state) { ReadDocuments(state, ShippedTables(), FrameworkRead); }
BENCHMARK(BM_FrameworkJsonReadShippedTables)->Unit(benchmark::kMicrosecond);

void BM_NlohmannJsonParseShippedTables(benchmark::State& state) { ReadDocuments(state, ShippedTables(), NlohmannParse); }
BENCHMARK(BM_NlohmannJsonParseShippedTables)->Unit(benchmark::kMicrosecond);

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
