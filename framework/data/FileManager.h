#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Text encodings that FileManager::SaveFileByCode can write.
enum class TextEncoding {
    Utf8,              ///< UTF-8 without a byte order mark
    Utf8Bom,           ///< UTF-8 with a byte order mark
    Unicode,           ///< UTF-16 little-endian with a byte order mark
    BigEndianUnicode,  ///< UTF-16 big-endian with a byte order mark
    Ascii,             ///< 7-bit; every other character becomes "?"
};

/// The framework's file and folder toolkit. Paths are UTF-8; "missing" means no file or folder
/// is at the path. Reads of missing files answer empty results and create nothing. Failures
/// that an operation does not handle itself are thrown as std::system_error (most of them as
/// std::filesystem::filesystem_error). Singleton; main thread.
class FileManager {
public:
    /// Not read at run time.
    static constexpr std::string_view SAVE_PATH = "savePath.txt";
    /// Language key of the save-error toast.
    static constexpr std::string_view SaveErrorTextKey = "GF.SaveDataError";
    /// Game seconds between two save-error toasts.
    static constexpr double ToastIntervalSeconds = 3.0;

    /// The instance, created on first use.
    static FileManager* Instance();

    // Existence and folders
    /// Whether something other than a folder is at the path.
    bool IsFileExists(const std::string& path) const;
    /// Whether a folder is at the path.
    bool IsDirectoryExists(const std::string& path) const;
    /// Creates the folder (and its parents) when missing.
    void CheckDirection(const std::string& folder);
    /// Prepares the folder of a file: the part before the last "/" (or else the last "\");
    /// with `deleteBlockingFile` a plain file standing where that folder belongs is deleted
    /// first. A bare file name touches nothing.
    void CheckFileSavePath(const std::string& path, bool deleteBlockingFile = true);

    // Deleting and moving
    /// Deletes the file when it exists.
    void DelFile(const std::string& path);
    /// Deletes the file when it exists.
    void DeleteFile(const std::string& path);
    /// Deletes the folder with all its content when it exists.
    void DelFolder(const std::string& folder);
    /// Deletes the folder bottom-up, making read-only files deletable first.
    void DelDir(const std::string& folder);
    /// Deletes everything inside the folder and keeps it; the first failure stops and is logged.
    void DeletDir(const std::string& folder);
    /// Removes the folder and its empty subfolders bottom-up; true when the folder itself went.
    /// An empty name throws std::invalid_argument "Directory name is invalid.".
    bool RemoveEmptyDirectory(const std::string& folder);
    /// Moves the file when the source exists, replacing the target.
    void MoveFile(const std::string& source, const std::string& target);
    /// Moves the folder when the source exists; an existing target must be an empty folder
    /// (otherwise it throws and nothing moves).
    void MoveFolder(const std::string& source, const std::string& target);
    /// Copies the file when the source exists, creating the target's folder and overwriting.
    void CopyFile(const std::string& source, const std::string& target);
    /// As CopyFile, but an existing target throws.
    void CopyFileNoOverwrite(const std::string& source, const std::string& target);

    // Reading
    /// Length in bytes; 0 when missing.
    std::int64_t GetFileSize(const std::string& path) const;
    /// All bytes; none when missing.
    std::vector<std::uint8_t> ReadFileBytes(const std::string& path) const;
    /// The whole file as UTF-8 text (a byte order mark decides the encoding and is dropped);
    /// "" when missing. The system encoding is UTF-8, so `utf8` changes nothing.
    std::string ReadFileText(const std::string& path, bool utf8 = false) const;
    /// The lines (split at "\r\n", "\n" or "\r"); none when missing.
    std::vector<std::string> ReadAllLines(const std::string& path) const;

    // Writing
    /// Writes the text as UTF-8 without a byte order mark, replacing the file. An input/output
    /// failure shows the save-error toast and answers false; a permission failure is thrown.
    bool SaveFile(const std::string& path, std::string_view text, bool utf8 = false);
    /// Writes the text in `encoding`, replacing the file.
    void SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding);
    /// Appends the line and a line break.
    void SaveLine(const std::string& path, std::string_view line);
    /// Writes each line with a line break, replacing the file.
    void SaveAllLines(const std::string& path, const std::vector<std::string>& lines);
    /// Writes the bytes, replacing the file; failures as SaveFile.
    bool SaveBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Crash-safe write through path + ".temp": the old file stays until the new one is
    /// complete on disk. A failure is logged and reported (1005), the temporary file removed,
    /// and false answered; only preparing the folder can throw.
    bool SaveBytesSafely(const std::string& path, std::span<const std::uint8_t> bytes);
    /// Shows the save-error toast, at most once per ToastIntervalSeconds of game time.
    void ShowSaveErrorToast();

    // Listings (sorted by name within each folder)
    /// Files directly in the folder whose extension is exactly `extension`, paths with "/" only.
    std::vector<std::string> GetSubFiles(const std::string& folder, std::string_view extension) const;
    /// Files directly in the folder whose extension differs from `extension`.
    std::vector<std::string> GetSubFilesExcept(const std::string& folder, std::string_view extension) const;
    /// The direct subfolders, paths with "/" only.
    std::vector<std::string> GetSubFolders(const std::string& folder) const;
    /// Files of the whole tree whose extension matches ignoring case (all for ""); the folder's
    /// own files first, then each subfolder's.
    std::vector<std::string> GetAllFiles(const std::string& folder, std::string_view extension) const;
    /// Files of the whole tree whose extension differs from `extension` (exactly).
    std::vector<std::string> GetAllFilesExcept(const std::string& folder, std::string_view extension) const;
    /// Lower-cases `extensions` in place, then lists the tree's files whose lower-cased
    /// extension is among them. A missing folder throws.
    std::vector<std::string> GetAllFilesIncludeList(const std::string& folder, std::vector<std::string>& extensions) const;
    /// As GetAllFilesIncludeList for the files whose extension is not among them.
    std::vector<std::string> GetAllFilesExceptList(const std::string& folder, std::vector<std::string>& extensions) const;

    // Enciphered files
    /// DataCipher::DecryptText.
    std::string DecryptString(std::span<const std::uint8_t> bytes);
    /// DataCipher::ReadEncryptedText.
    std::string ReadFilByEncrypt(const std::string& path);
    /// DataCipher::SaveEncryptedText.
    void SaveFileByEncrypt(const std::string& path, std::string_view text, bool flag = false);
    /// DataCipher::ReadGameDataFile.
    std::string ReadGameData(const std::string& path);
    /// DataCipher::SaveGameDataFile.
    void SaveGameData(const std::string& path, std::string_view text);
    /// DataCipher::EncryptFileInPlace.
    void EncryptFile(const std::string& path);
    /// DataCipher::EncryptBuildFile.
    void EncryptAssetBundle(std::string_view bundleName, const std::string& filePath, std::string_view key = {});

    // Other-platform storage (not called on this platform)
    /// Stores the pair in the other platform's key-value storage.
    void SaveWebGLFile(const std::string& key, const std::string& value);
    /// The value under `key` in the other platform's storage, or "".
    std::string ReadWebGLFile(const std::string& key);

    // Lifecycle
    /// Forgets the toast throttle (tests, a new boot).
    void Reset();

private:
    FileManager() = default;

    double m_nextToastTime = 0.0;  ///< game seconds
};

} // namespace GameFramework
