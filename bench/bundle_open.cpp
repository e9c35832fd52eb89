// Opening a 10 MiB bundle and reading all its assets, for each stored form of a bundle file.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/SafeFile.h"
#include "framework/resources/BundleForms.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using GameFramework::BundleForms;
using GameFramework::BundleStoredForm;

// Writes one generated bundle to disk in six stored forms, then times opening each file and
// reading the text of its assets. Files builds the shared Fixture on first use, and Open picks the
// way to load that suits the form. Writing and opening must use the same bundle name for a form,
// which is why both take it from NameOf.
constexpr std::size_t kAssetSize = 64 * 1024;
constexpr std::size_t kAssetCount = 160;  // 10 MiB of payload

std::vector<std::uint8_t> MakeBundle() {
    engine::AssetBundleWriter writer;
    for (std::size_t i = 0; i < kAssetCount; ++i) {
        std::string text(kAssetSize, 'a');
        // Letters step by 7 and wrap at 26, so asset 0 begins "ahov" and runs through the whole
        // alphabet; the i * 31 term shifts the start, so asset 1 begins at 'f'.
        for (std::size_t j = 0; j < text.size(); ++j) text[j] = static_cast<char>('a' + (i * 31 + j * 7) % 26);
        writer.AddAsset(engine::TextAsset("asset" + std::to_string(i), std::move(text)));
    }
    return writer.ToBytes();
}

struct Fixture {
    std::filesystem::path folder;
    std::size_t plainSize = 0;
    std::map<BundleStoredForm, std::string> files;

    Fixture() {
        // The process id keeps benchmark processes running at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("bench_bundle_open_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto plain = MakeBundle();
        plainSize = plain.size();
        for (BundleStoredForm form : {BundleStoredForm::Plain, BundleStoredForm::ClassicHeader, BundleStoredForm::Offset,
                                      BundleStoredForm::Stream, BundleStoredForm::Memory, BundleStoredForm::ClassicWholeFile}) {
            const std::string path = (folder / ("form" + std::to_string(static_cast<int>(form)))).string();
            engine::SafeFile::WriteAllBytes(path, BundleForms::Write(form, NameOf(form), plain));
            files[form] = path;
        }
    }
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static std::string NameOf(BundleStoredForm form) {
        return form == BundleStoredForm::ClassicWholeFile ? "data/config/bench.pakx" : "ui/bench.pakx";
    }
};

// A function-local static: the first caller pays for building and writing the files, later ones
// reuse them, and the folder is removed at normal program exit.
Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

// Plain, ClassicHeader and Offset are opened straight from the file, starting at byte 0, after the
// header, or at an offset computed from the name. The other forms go through ReadFile and are
// opened from the bytes it returns; a failed read gives null.
std::shared_ptr<engine::AssetBundle> Open(BundleStoredForm form, const std::string& path) {
    const std::string name = Fixture::NameOf(form);
    switch (form) {
    case BundleStoredForm::Plain: return engine::AssetBundle::LoadFromFile(path, 0);
    case BundleStoredForm::ClassicHeader: return engine::AssetBundle::LoadFromFile(path, BundleForms::ClassicHeaderSize);
    case BundleStoredForm::Offset: return engine::AssetBundle::LoadFromFile(path, BundleForms::OffsetOf(name));
    default: {
        auto result = BundleForms::ReadFile(form, name, path);
        return result.ok ? engine::AssetBundle::LoadFromMemory(result.bytes) : nullptr;
    }
    }
}

void OpenAndReadAll(benchmark::State& state, BundleStoredForm form) {
    Fixture& fixture = Files();
    // Taken before the loop, so creating the fixture is not timed.
    const std::string& path = fixture.files.at(form);
    for (auto _ : state) {
        auto bundle = Open(form, path);
        if (!bundle) {
            state.SkipWithError("the bundle did not open");
            return;
        }
        std::size_t bytes = 0;
        for (const std::string& name : bundle->GetAllAssetNames())
            bytes += bundle->LoadAsset<engine::TextAsset>(name)->GetText().size();
        benchmark::DoNotOptimize(bytes);
        bundle->Unload(true);
    }
    // Counts the plain bundle's size for each form, not the size of the stored file, so the rates
    // can be compared directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(fixture.plainSize));
}

BENCHMARK_CAPTURE(OpenAndReadAll, Plain, BundleStoredForm::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndReadAll, ClassicHeader512, BundleStoredForm::ClassicHeader)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndReadAll, Offset, BundleStoredForm::Offset)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndReadAll, XorStream, BundleStoredForm::Stream)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndReadAll, XxteaMemory, BundleStoredForm::Memory)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndReadAll, XxteaWholeFileData, BundleStoredForm::ClassicWholeFile)->Unit(benchmark::kMillisecond);

} // namespace
