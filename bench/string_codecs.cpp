// Read and write throughput of the goods-slot codec (items "id_count_extra" joined by "|") on a
// save-sized text of 10,000 records, beside a plain split/join written with the standard library.
#include "game/support/MVRStringTool.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Proj_ylm::IntArrayList;
using Proj_ylm::MVRStringTool;

// Shared by both codecs through MakeGoods, so their throughput figures are for the same text.
constexpr int kRecords = 10000;

// Record 7 is {100007, 259, 1} and is written "100007_259_1". Ids always have six digits, while
// the middle number stays below 5000 and varies from one to four digits: record 200 gets 7400 %
// 5000 = 2400.
IntArrayList MakeGoods() {
    IntArrayList goods;
    for (int i = 0; i < kRecords; ++i) goods.push_back(std::vector<int>{100000 + i, (i * 37) % 5000, i % 3});
    return goods;
}

// Built at the first call and kept until the program ends, so the returned reference stays valid
// and only that first call pays for it.
const std::string& GoodsText() {
    static const std::string text = *MVRStringTool::ListToString(MakeGoods(), '_', '|');
    return text;
}

void BM_CodecRead(benchmark::State& state) {
    const std::string& text = GoodsText();
    for (auto _ : state) {
        // Made anew in each round, so its allocations are timed, just as PlainRead's new result
        // is.
        IntArrayList goods;
        MVRStringTool::StringToIntArrayList(text, '_', '|', 0, goods);
        benchmark::DoNotOptimize(goods.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CodecRead);

void BM_CodecWrite(benchmark::State& state) {
    const IntArrayList goods = MakeGoods();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = MVRStringTool::ListToString(goods, '_', '|');
        // The goods never change, so the length from the last round holds for all of them.
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_CodecWrite);

// ---- Plain standard-library split and join, the same format, no cleaning ------------------------

std::vector<std::vector<int>> PlainRead(std::string_view text) {
    std::vector<std::vector<int>> out;
    std::size_t start = 0;
    // The comparison includes the end, so the text after the last separator is read even when
    // empty. For "1_2|3" the starts are 0 and 4, and 6 ends the loop. An empty text gives one
    // record holding a single 0.
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string_view::npos) end = text.size();
        std::vector<int> record;
        const std::string_view item = text.substr(start, end - start);
        std::size_t at = 0;
        while (at <= item.size()) {
            std::size_t stop = item.find('_', at);
            if (stop == std::string_view::npos) stop = item.size();
            int value = 0;
            // from_chars works on a pointer range and needs no terminator. If a field has no
            // number or one too large for int, value keeps its 0; the error is not looked at.
            std::from_chars(item.data() + at, item.data() + stop, value);
            record.push_back(value);
            at = stop + 1;
        }
        out.push_back(std::move(record));
        start = end + 1;
    }
    return out;
}

std::string PlainWrite(const std::vector<std::vector<int>>& records) {
    std::string out;
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char buffer[16];
    for (std::size_t r = 0; r < records.size(); ++r) {
        // The separator goes before each record but the first. A trailing one would be read back
        // by PlainRead as an extra record {0}.
        if (r > 0) out += '|';
        for (std::size_t i = 0; i < records[r].size(); ++i) {
            if (i > 0) out += '_';
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, records[r][i]).ptr;
            out.append(buffer, end);
        }
    }
    return out;
}

void BM_PlainRead(benchmark::State& state) {
    const std::string& text = GoodsText();
    for (auto _ : state) {
        auto goods = PlainRead(text);
        benchmark::DoNotOptimize(goods.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_PlainRead);

void BM_PlainWrite(benchmark::State& state) {
    // Parsed from the shared text outside the loop, so this writer gets the same numbers as
    // BM_CodecWrite.
    const auto records = PlainRead(GoodsText());
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = PlainWrite(records);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PlainWrite);

} // namespace
