// XXTEA forms and the enciphered files: the cipher under the three keys and a key taken from
// the input, and the data files, packaged texts and game data files read from disk.
#include "framework/data/CipherKeys.h"
#include "framework/data/DataCipher.h"
#include "framework/data/XXTEAHelper.h"
#include "tests/fuzz/FuzzInput.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameFramework::CipherKeys;
using GameFramework::DataCipher;
using GameFramework::XXTEAHelper;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

void Decipher(std::span<const std::uint8_t> bytes, std::string_view key) {
    try {
        XXTEAHelper::Decrypt(bytes, key);
    } catch (const XXTEAHelper::InvalidDataError&) {
    }
}

void WriteSeed(const fs::path& file, std::uint8_t selector, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(selector));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Enciphered samples for each way in: under a key of the input, under each default key, and as
/// a data file of every size class.
void WriteSeeds(const fs::path& folder) {
    const std::string text = R"({"UserDataList":[{"Key":"volume","StrVar":"勇者","IntVar":3,"FloatVar":0.5}]})";
    const auto plain = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::vector<std::uint8_t> keyed(16, 0x5a);
    const auto cipher = XXTEAHelper::Encrypt(plain, std::span<const std::uint8_t>(keyed));
    keyed.insert(keyed.end(), cipher.begin(), cipher.end());
    WriteSeed(folder / "0-own-key", 0, keyed);
    WriteSeed(folder / "1-local", 1, XXTEAHelper::Encrypt(plain, CipherKeys::LocalDataKey));
    WriteSeed(folder / "1-package", 1, XXTEAHelper::Encrypt(plain, CipherKeys::PackageKey));
    WriteSeed(folder / "1-config", 1, XXTEAHelper::Encrypt(plain, CipherKeys::ConfigBundleKey));
    for (std::size_t size : {1u, 3u, 4u, 5u, 64u, 100000u}) {
        const std::vector<std::uint8_t> data(size, 'a');
        WriteSeed(folder / ("2-data-file-" + std::to_string(size)), 2, XXTEAHelper::Encrypt(data, CipherKeys::LocalDataKey));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    // scripts/fuzz.sh asks for the seeds this way.
    if (const char* seeds = std::getenv("GF_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    std::string pattern = (fs::temp_directory_path() / "gf-fuzz-cipher-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Folder() = pattern;
    std::atexit(RemoveFolder);
    const std::string root = Folder().string() + "/";
    DataCipher::SetFoldersSource([root] { return DataCipher::Folders{root, root, root}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    switch (input.Selector(3)) {
    case 0: {
        // The first 16 bytes after the selector are the key, the rest the enciphered data.
        auto rest = input.Rest();
        const std::size_t keySize = std::min<std::size_t>(rest.size(), 16);
        try {
            XXTEAHelper::Decrypt(rest.subspan(keySize), rest.first(keySize));
        } catch (const XXTEAHelper::InvalidDataError&) {
        }
        break;
    }
    case 1:
        Decipher(input.Rest(), CipherKeys::LocalDataKey);
        Decipher(input.Rest(), CipherKeys::PackageKey);
        Decipher(input.Rest(), CipherKeys::ConfigBundleKey);
        break;
    default: {
        const std::string path = DataCipher::DataFilePath("fuzz", false);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            auto rest = input.Rest();
            out.write(reinterpret_cast<const char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
        }
        DataCipher::TryReadDataFile("fuzz", false);
        try {
            DataCipher::ReadEncryptedText(path);
        } catch (const XXTEAHelper::InvalidDataError&) {
        }
        DataCipher::ReadGameDataFile(path);
        break;
    }
    }
    return 0;
}
