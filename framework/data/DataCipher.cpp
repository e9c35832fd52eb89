// Sections: helpers -> folders -> data files -> packaged text and bundles.
#include "framework/data/DataCipher.h"

#include "engine/io/SafeFile.h"
#include "engine/log/Debug.h"
#include "framework/data/CipherKeys.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/Utf8.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"

#include <cxxabi.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <typeinfo>

namespace GameFramework {

namespace {

namespace fs = std::filesystem;

// ---- Helpers

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

/// The readable type name of an error, for analytics ("GameFramework::XXTEAHelper::InvalidDataError").
std::string ErrorTypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        throw fs::filesystem_error("cannot read", path, ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    return FileManager::Instance()->ReadFileBytes(path);
}

/// Replaces the file crash-safely; a failure is thrown and leaves the old file.
void ReplaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
    engine::SafeFile::Error error;
    if (!engine::SafeFile::WriteAllBytes(path, bytes, &error))
        throw std::system_error(error.code, std::generic_category(), error.text);
}

std::string KeyOr(std::string_view key, const std::string& fallback) { return key.empty() ? fallback : std::string(key); }

/// Renames `path` to the first free name of path + ".corrupt" + ("" | 1 | 2 | ...); answers it.
std::string MoveAside(const std::string& path, std::string& error) {
    return engine::SafeFile::MoveAside(path, DataCipher::CorruptSuffix, &error);
}

/// Data files that exist but could not be read: they are not overwritten until they read again
/// or are gone, so a passing read failure cannot cost the data in them.
std::set<std::string, std::less<>>& HeldFiles() {
    static std::set<std::string, std::less<>> held;
    return held;
}

// ---- Folders

std::function<DataCipher::Folders()>& FoldersSource() {
    static std::function<DataCipher::Folders()> source;
    return source;
}

DataCipher::Folders DefaultFolders() {
    // GamePath is the one source of the layout; recomputing its game part picks up the current
    // game name (with its fallback) and login, and creates nothing.
    GamePath::ReshMineGameDataPath();
    const GamePath& path = GamePath::Instance();
    return DataCipher::Folders{.root = path.RootPath(), .device = path.MineGameDataBasePath(), .user = path.MineGameDataPath()};
}

} // namespace

DataCipher::Folders DataCipher::CurrentFolders() {
    const auto& source = FoldersSource();
    return source ? source() : DefaultFolders();
}

void DataCipher::SetFoldersSource(std::function<Folders()> source) { FoldersSource() = std::move(source); }

// ---- Data files

std::string DataCipher::DataFilePath(std::string_view key, bool userFolder) {
    const Folders folders = CurrentFolders();
    return (userFolder ? folders.user : folders.device) + std::string(key) + ".txt";
}

bool DataCipher::SaveDataFile(std::string_view key, std::string_view text, bool userFolder) {
    try {
        const std::string path = DataFilePath(key, userFolder);
        if (auto held = HeldFiles().find(path); held != HeldFiles().end()) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(path, ec))) {
                CLog::Error("DataCipher: " + path + " could not be read when it was loaded; the save of [" +
                            std::string(key) + "] is refused so that it is not overwritten");
                return false;
            }
            HeldFiles().erase(held);
        }
        CLog::GameModelLog("Login:存储本地数据文件=savePath:[" + path + "]  str[" + std::string(text) + "]");
        const std::vector<std::uint8_t> bytes = XXTEAHelper::Encrypt(BytesOf(text), CipherKeys::LocalDataKey);
        return FileManager::Instance()->SaveBytesSafely(path, bytes);
    } catch (const std::exception& e) {
        CLog::Error(std::string("存储本地文件发生异常：") + e.what());
        return false;
    }
}

DataCipher::ReadResult DataCipher::TryReadDataFile(std::string_view key, bool userFolder) {
    ReadResult result;
    try {
        result.path = DataFilePath(key, userFolder);
    } catch (const std::exception& e) {
        result.status = ReadStatus::Unreadable;
        result.error = e.what();
        result.errorName = ErrorTypeName(e);
        return result;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(result.path, ec);
    if (status.type() == fs::file_type::not_found) return result;
    if (!ec && !fs::is_regular_file(status)) {
        // A folder (or a device, a pipe) where the file belongs would fail every save of the key.
        result.status = ReadStatus::Corrupt;
        result.error = "a folder or other non-file stands where the data file belongs";
        result.errorName = "NotARegularFile";
        return result;
    }

    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWhole(result.path);
    } catch (const std::exception& e) {
        result.status = ReadStatus::Unreadable;
        result.error = e.what();
        result.errorName = ErrorTypeName(e);
        return result;
    }
    result.status = ReadStatus::Corrupt;
    // Every save writes at least a word, so an empty file was cut.
    if (bytes.empty()) {
        result.error = "the file is empty";
        result.errorName = "EmptyFile";
        return result;
    }
    // Every enciphered form is whole words, so a ragged length means a cut or grown file.
    if (bytes.size() % 4 != 0) {
        result.error = "the file holds " + std::to_string(bytes.size()) + " bytes, not a whole number of words";
        result.errorName = "TruncatedData";
        return result;
    }
    try {
        result.text = TextOf(XXTEAHelper::Decrypt(bytes, CipherKeys::LocalDataKey));
    } catch (const std::exception& e) {
        result.error = e.what();
        result.errorName = ErrorTypeName(e);
        return result;
    }
    if (!Utf8::IsValid(result.text)) {
        result.text.clear();
        result.error = "the deciphered bytes are not UTF-8 text (wrong key or damaged data)";
        result.errorName = "InvalidUtf8Text";
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

std::string DataCipher::ReadDataFile(std::string_view key, bool userFolder) {
    ReadResult read = TryReadDataFile(key, userFolder);
    switch (read.status) {
    case ReadStatus::Missing:
        HeldFiles().erase(read.path);
        return {};
    case ReadStatus::Ok:
        HeldFiles().erase(read.path);
        CLog::GameModelLog("Login:读取本地数据文件=savePath:[" + read.path + "]  str[" + read.text + "]");
        return std::move(read.text);
    case ReadStatus::Corrupt:
    case ReadStatus::Unreadable:
        break;
    }
    SdkServices::Get().Reportclient_error(DataManagerReadError,
                                          "path=" + std::string(key) + " exceptionName=" + read.errorName);
    CLog::Error("读取[" + std::string(key) + "]本地文件发生异常:" + read.error);
    if (read.status == ReadStatus::Corrupt) {
        std::string why;
        const std::string aside = MoveAside(read.path, why);
        if (!aside.empty()) {
            CLog::Error("DataCipher: kept the bad data file " + read.path + " as " + aside);
            return {};
        }
        CLog::Error("DataCipher: could not keep the bad data file " + read.path + " aside: " + why);
    } else {
        CLog::Error("DataCipher: left the unreadable data file " + read.path + " in place; it is not overwritten");
    }
    HeldFiles().insert(read.path);
    return {};
}

std::string DataCipher::KeepAsideBadFile(const std::string& path, std::string_view errorName) {
    std::string why;
    const std::string aside = MoveAside(path, why);
    if (aside.empty()) {
        CLog::Error("DataCipher: could not keep the bad data file " + path + " aside: " + why);
        SdkServices::Get().Reportclient_error(DataManagerReadError, "path=" + path + " exceptionName=" +
                                                                         std::string(errorName) + " keptAs=none");
        return {};
    }
    CLog::Error("DataCipher: kept the bad data file " + path + " as " + aside);
    SdkServices::Get().Reportclient_error(DataManagerReadError, "path=" + path + " exceptionName=" +
                                                                     std::string(errorName) + " keptAs=" + aside);
    return aside;
}

void DataCipher::DeleteDataFile(std::string_view key, bool userFolder) {
    try {
        FileManager::Instance()->DelFile(DataFilePath(key, userFolder));
    } catch (const std::exception& e) {
        CLog::Error(std::string("删除本地文件发生异常") + e.what());
    }
}

void DataCipher::ClearLocalData() {
    // Nothing in memory may be written back over the cleared folders.
    DataManagerPool::SetSaveDisabled(true);
    const Folders folders = CurrentFolders();
    // Only the game's own folder: without a game name it would be the root with every other
    // game's data, the logs and the patch data in it.
    if (folders.device.empty() || folders.device == folders.root || !folders.device.starts_with(folders.root))
        CLog::Error("清空本地数据失败：游戏数据文件夹无效[" + folders.device + "]");
    else
        FileManager::Instance()->DeletDir(folders.device);
    FileManager::Instance()->DeletDir(folders.root + "UserData");
    CLog::FrameworkLog("清空本地数据文件夹");
}

// ---- Packaged text and bundles

std::string DataCipher::DecryptText(std::span<const std::uint8_t> bytes) {
    return TextOf(XXTEAHelper::Decrypt(bytes, CipherKeys::PackageKey));
}

std::string DataCipher::ReadEncryptedText(const std::string& path) {
    if (!FileManager::Instance()->IsFileExists(path)) return {};
    return DecryptText(ReadWhole(path));
}

void DataCipher::SaveEncryptedText(const std::string& path, std::string_view text, bool /*flag*/) {
    FileManager::Instance()->SaveBytes(path, XXTEAHelper::Encrypt(BytesOf(text), CipherKeys::PackageKey));
}

std::string DataCipher::ReadGameDataFile(const std::string& path) {
    try {
        if (!FileManager::Instance()->IsFileExists(path)) return {};
        return TextOf(XXTEAHelper::Decrypt(ReadWhole(path), CipherKeys::LocalDataKey));
    } catch (const std::exception& e) {
        CLog::Error("读取本地文件[" + path + "]发生异常" + e.what());
        return {};
    }
}

void DataCipher::SaveGameDataFile(const std::string& path, std::string_view text) {
    try {
        FileManager::Instance()->SaveBytes(path, XXTEAHelper::Encrypt(BytesOf(text), CipherKeys::LocalDataKey));
    } catch (const std::exception& e) {
        CLog::Error(std::string("存储本地文件发生异常：") + e.what());
    }
}

void DataCipher::EncryptFileInPlace(const std::string& path) {
    FileManager::Instance()->SaveBytes(path, XXTEAHelper::Encrypt(ReadWhole(path), CipherKeys::PackageKey));
}

std::vector<std::uint8_t> DataCipher::ReadDecryptedBytes(const std::string& path) {
    return XXTEAHelper::Decrypt(ReadWhole(path), CipherKeys::PackageKey);
}

std::vector<std::uint8_t> DataCipher::ReadEncryptedBytes(const std::string& path) {
    return XXTEAHelper::Encrypt(ReadWhole(path), CipherKeys::PackageKey);
}

void DataCipher::EncryptFileWithKey(const std::string& path, std::string_view key) {
    ReplaceWhole(path, XXTEAHelper::Encrypt(ReadWhole(path), KeyOr(key, CipherKeys::ConfigBundleKey)));
}

std::vector<std::uint8_t> DataCipher::DecryptBytes(std::span<const std::uint8_t> bytes, std::string_view key) {
    return XXTEAHelper::Decrypt(bytes, KeyOr(key, CipherKeys::ConfigBundleKey));
}

void DataCipher::EncryptBuildFile(std::string_view bundleName, const std::string& path, std::string_view key) {
    if (bundleName.starts_with("data/")) {
        engine::Debug::Log("单独混淆配置文件：" + path);
        EncryptFileWithKey(path, key);
        return;
    }
    std::int64_t size = 0;
    const std::string digest = MD5Utils::MD5File(path, size);
    constexpr std::size_t HeaderSize = 512;
    std::vector<std::uint8_t> block(HeaderSize);
    for (std::size_t i = 0; i < HeaderSize; ++i) block[HeaderSize - 1 - i] = static_cast<std::uint8_t>(digest[i % 32]);
    try {
        std::vector<std::uint8_t> content = XXTEAHelper::Encrypt(block, KeyOr(key, CipherKeys::PackageKey));
        content.resize(HeaderSize);
        const std::vector<std::uint8_t> original = ReadWhole(path);
        content.insert(content.end(), original.begin(), original.end());
        ReplaceWhole(path, content);
    } catch (const std::exception& e) {
        engine::Debug::LogError("加密文件错误：" + path);
        engine::Debug::LogError(std::string("异常信息：") + e.what());
    }
}

} // namespace GameFramework
