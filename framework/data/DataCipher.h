#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Everything enciphered on the device: the data files of the data models (UTF-8 text
/// enciphered whole under CipherKeys::LocalDataKey, no header), packaged text and bundles
/// (CipherKeys::PackageKey) and configuration bundles (CipherKeys::ConfigBundleKey). Failures
/// of the data files are reported to analytics. Static; main thread.
class DataCipher {
public:
    /// Client error code of a failed safe write.
    static constexpr int DataManagerSaveError = 1005;
    /// Client error code of a data file that could not be read.
    static constexpr int DataManagerReadError = 1006;
    /// Suffix of a bad data file that was kept aside (a counter follows when it is taken).
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    /// Folders of the local data, each ending in "/".
    struct Folders {
        std::string root;    ///< root of all local data ("LocalFile/")
        std::string device;  ///< data files of the running game not tied to a user
        std::string user;    ///< data files of the logged-in user (the device folder without one)
    };

    /// How reading a data file ended.
    enum class ReadStatus {
        Ok,          ///< the text was read
        Missing,     ///< no file: a first start
        Corrupt,     ///< the file is empty, does not decipher to UTF-8 text (wrong key, damage),
                     ///< or is no regular file (a folder)
        Unreadable,  ///< something exists at the path but the system refused to read it
    };

    /// The outcome of TryReadDataFile.
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;       ///< the deciphered text when Ok
        std::string path;       ///< the data file's path
        std::string error;      ///< what went wrong, for Corrupt and Unreadable
        std::string errorName;  ///< the kind of failure, for reports
    };

    // Data files
    /// Path of the data file of `key`: the user's or the device's folder + key + ".txt".
    static std::string DataFilePath(std::string_view key, bool userFolder);
    /// Enciphers `text` into the data file of `key` with a crash-safe write. Failures are
    /// logged (and reported by the write); answers whether the file was written. A file that
    /// ReadDataFile could not read (nor move aside) is not overwritten: the save is refused
    /// with an error line until the file reads again or is gone.
    static bool SaveDataFile(std::string_view key, std::string_view text, bool userFolder);
    /// The text of the data file of `key`, or "" when there is none or it cannot be read. A
    /// failure is logged and reported (1006); a corrupt one is kept aside (KeepAsideBadFile)
    /// and an unreadable one is left in place and held from saves, so that the next save
    /// cannot destroy either.
    static std::string ReadDataFile(std::string_view key, bool userFolder);
    /// Reads the data file of `key` and tells exactly how that went; logs and reports nothing
    /// and changes nothing on disk.
    static ReadResult TryReadDataFile(std::string_view key, bool userFolder);
    /// Renames a bad file to path + ".corrupt" (".corrupt1", ".corrupt2", ... when taken),
    /// logs it and reports 1006 with `errorName`; answers the new path, or "" when the file
    /// could not be moved (or is gone). For callers whose own parser rejected a file.
    static std::string KeepAsideBadFile(const std::string& path, std::string_view errorName);
    /// Deletes the data file of `key` when it exists; a failure is logged.
    static void DeleteDataFile(std::string_view key, bool userFolder);
    /// Switches every save off (DataManagerPool::SetSaveDisabled), then empties the running
    /// game's folder and the user-data folder (the folders stay).
    static void ClearLocalData();

    // Folders
    /// The folders in use now.
    static Folders CurrentFolders();
    /// Replaces where the folders come from (null restores the default: "LocalFile/" in the
    /// persistent folder on phones, beside the data folder elsewhere, + the game's name, and
    /// for the user + the login user id when it is a safe folder name, see LoginUserFolder).
    static void SetFoldersSource(std::function<Folders()> source);

    // Packaged text and bundles
    /// `bytes` deciphered under PackageKey as UTF-8 text; errors are thrown.
    static std::string DecryptText(std::span<const std::uint8_t> bytes);
    /// The file at `path` deciphered under PackageKey, or "" when missing; errors are thrown.
    static std::string ReadEncryptedText(const std::string& path);
    /// Enciphers the text under PackageKey into `path` (FileManager::SaveBytes).
    static void SaveEncryptedText(const std::string& path, std::string_view text, bool flag = false);
    /// The file at `path` deciphered under LocalDataKey, or "" when missing or on any error (logged).
    static std::string ReadGameDataFile(const std::string& path);
    /// Enciphers the text under LocalDataKey into `path` (FileManager::SaveBytes); errors are logged.
    static void SaveGameDataFile(const std::string& path, std::string_view text);
    /// Enciphers the file at `path` in place under PackageKey.
    static void EncryptFileInPlace(const std::string& path);
    /// The file at `path` deciphered under PackageKey; errors are thrown.
    static std::vector<std::uint8_t> ReadDecryptedBytes(const std::string& path);
    /// The file at `path` enciphered under PackageKey; errors are thrown.
    static std::vector<std::uint8_t> ReadEncryptedBytes(const std::string& path);
    /// Enciphers the file at `path` in place under `key`, or ConfigBundleKey when it is empty;
    /// errors are thrown and leave the file as it was.
    static void EncryptFileWithKey(const std::string& path, std::string_view key);
    /// `bytes` deciphered under `key`, or ConfigBundleKey when it is empty; errors are thrown.
    static std::vector<std::uint8_t> DecryptBytes(std::span<const std::uint8_t> bytes, std::string_view key);
    /// Build step of a classic bundle file: a "data/" bundle is enciphered whole (as
    /// EncryptFileWithKey); any other gets a 512-byte header made from the file's MD5 in front.
    static void EncryptBuildFile(std::string_view bundleName, const std::string& path, std::string_view key);
};

} // namespace GameFramework
