// Reading a configuration table of 1, 10 and 100 MiB into rows: the time grows with the text.
// Reports bytes per second of table text, beside nlohmann::json parsing the same text alone
// (the reader's checks and typed rows cost the difference).
#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/resources/ConfigRead.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace BenchRows {

/// Columns of TableRow: F(type, member, default); the members and the reader follow from it.
#define BENCH_TABLE_ROW_COLUMNS(F)                                                                  \
    F(int, id, 0)                                                                                   \
    F(std::string, name, {})                                                                        \
    F(float, speed, 0)                                                                              \
    F(std::vector<int>, ids, {})

struct TableRow : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(BENCH_TABLE_ROW_COLUMNS)
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(TableRow, BENCH_TABLE_ROW_COLUMNS)

} // namespace BenchRows

namespace {

/// A wrapper table of about `mib` MiB, pretty-printed as the tables are written.
const std::string& TableOf(int mib) {
    static std::map<int, std::string> tables;
    std::string& text = tables[mib];
    if (text.empty()) {
        const std::size_t size = static_cast<std::size_t>(mib) << 20;
        const std::string filler(160, 'n');
        text = "{\n  \"Datas\": [\n";
        for (int i = 0; text.size() < size; ++i) {
            if (i) text += ",\n";
            text += "    {\n      \"id\": " + std::to_string(i) + ",\n      \"name\": \"row " + std::to_string(i) + " " +
                    filler + "\",\n      \"speed\": 1.5,\n      \"ids\": [1, 2, 3]\n    }";
        }
        text += "\n  ]\n}\n";
    }
    return text;
}

void BM_ReadConfigTable(benchmark::State& state) {
    const std::string& text = TableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rows = GameFramework::ConfigRead::RowsFromText<BenchRows::TableRow>(text, GameFramework::ConfigTextForm::Wrapper);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadConfigTable)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_NlohmannParsesTheSameTable(benchmark::State& state) {
    const std::string& text = TableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(root["Datas"].size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannParsesTheSameTable)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
