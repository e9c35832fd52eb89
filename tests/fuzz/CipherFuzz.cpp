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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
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
