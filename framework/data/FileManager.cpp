// Sections: raw file access -> text encodings -> existence and folders -> deleting and moving
// -> reading -> writing -> listings -> enciphered fronts -> other-platform storage.
#include "framework/data/FileManager.h"

#include "engine/log/AsciiText.h"
#include "engine/io/SafeFile.h"
#include "engine/time/Time.h"
#include "framework/data/DataCipher.h"
#include "framework/data/FilePathHelper.h"
#include "framework/kernel/TextLookup.h"
#include "framework/data/StringTools.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace GameFramework {

namespace {

namespace fs = std::filesystem;

// ---- Raw file access

[[noreturn]] void ThrowErrno(int code, const std::string& what) {
    // The generic category reads the code as a POSIX errno value, which is what IsPermissionError
    // later relies on.
    throw std::system_error(code, std::generic_category(), what);
}

// Closes the descriptor on each way out of ReadAll, including a throw. WriteAll does without it
// because it has to see the result of its own close.
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

// Reads in 64 KB chunks until the end of the file instead of asking for the size first. A missing
// file throws, so the public readers test existence before they call this.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot open " + path);
    const FileCloser closer{fd};
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal can interrupt the call before any byte arrives; that is no failure, so the
            // read is tried again.
            if (errno == EINTR) continue;
            ThrowErrno(errno, "cannot read " + path);
        }
        // A count of zero marks the end of the file; a short count does not, so the loop goes on
        // after one.
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

// Creates the file when missing, then either adds at its end or empties it first. Empty input
// skips the loop but still creates or empties the file. It does not create folders, so callers run
// CheckFileSavePath first.
void WriteAll(const std::string& path, std::span<const std::uint8_t> bytes, bool append) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) ThrowErrno(errno, "cannot create " + path);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // The system may take fewer bytes than offered, so each round offers the rest. If 10 of 25
        // bytes are taken, the next call starts at offset 10 with 15 left.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before the close, which may overwrite errno and hide the real cause.
            const int code = errno;
            ::close(fd);
            ThrowErrno(code, "cannot write " + path);
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so the result counts as part of the
    // write.
    if (::close(fd) != 0) ThrowErrno(errno, "cannot close " + path);
}

// Borrows the characters without copying; the text must outlive the returned span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Permission failures reach the caller; every other system failure counts as input/output.
bool IsPermissionError(const std::system_error& e) {
    // Codes from ThrowErrno and from std::filesystem can belong to different categories. The
    // portable condition makes EACCES and EPERM compare alike for both.
    const std::error_condition condition = e.code().default_error_condition();
    return condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted;
}

// ---- Text encodings

void AppendUtf8(std::string& out, char32_t cp) {
    // The ranges hold 7, 11, 16 and 21 bits, giving one to four bytes; the lead byte tells the
    // length and each further byte carries six bits. U+20AC falls in the third range and becomes
    // E2 82 AC.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

/// UTF-8 of UTF-16 bytes; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> char32_t {
        // The big-endian bytes 20 AC and the little-endian bytes AC 20 both give 0x20AC.
        return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
    };
    // Steps by whole two-byte units; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        // A high surrogate needs a complete second unit behind it, hence the test on i + 3 before
        // that unit is read.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half gives ten bits. D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The extra step of two then skips the low half.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Surrogates that get here have no partner. The unit after a lone high one is not
        // consumed, so the next round decodes it on its own.
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? U'\uFFFD' : u);
    }
    return out;
}

/// The text of file bytes: a byte order mark selects UTF-8 or UTF-16 and is dropped; without
/// one the bytes are UTF-8.
std::string DecodeText(const std::vector<std::uint8_t>& bytes) {
    const std::span<const std::uint8_t> all(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return Utf16ToUtf8(all.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return Utf16ToUtf8(all.subspan(2), true);
    // The bytes are taken as they are; invalid UTF-8 is neither detected nor replaced.
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> EncodeText(std::string_view text, TextEncoding encoding) {
    std::vector<std::uint8_t> out;
    switch (encoding) {
    case TextEncoding::Utf8:
        out.assign(text.begin(), text.end());
        break;
    case TextEncoding::Utf8Bom:
        out = {0xEF, 0xBB, 0xBF};
        out.insert(out.end(), text.begin(), text.end());
        break;
    case TextEncoding::Unicode:
    case TextEncoding::BigEndianUnicode: {
        const bool big = encoding == TextEncoding::BigEndianUnicode;
        // The units go out unchanged behind FF FE, so this step depends on KeyBytes giving
        // little-endian UTF-16. For big-endian the two bytes of each unit are swapped.
        std::vector<std::uint8_t> units = XXTEAHelper::KeyBytes(text);
        if (big)
            for (std::size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
        out = big ? std::vector<std::uint8_t>{0xFE, 0xFF} : std::vector<std::uint8_t>{0xFF, 0xFE};
        out.insert(out.end(), units.begin(), units.end());
        break;
    }
    case TextEncoding::Ascii:
        for (std::size_t i = 0; i < text.size();) {
            // One character gives one output byte: the continuation bytes behind a lead byte are
            // skipped. The three bytes 61 C3 A9 become "a?". A continuation byte with no lead
            // before it gets a "?" of its own.
            const auto lead = static_cast<unsigned char>(text[i]);
            out.push_back(lead < 0x80 ? lead : '?');
            ++i;
            while (lead >= 0xC0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        }
        break;
    }
    return out;
}

// ---- Listings

struct FolderContent {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

/// The direct files and subfolders of `folder`, each sorted by name.
FolderContent ListFolder(const std::string& folder) {
    // The list is complete before it is returned, so callers can delete entries without disturbing
    // a running iteration. A missing or unreadable folder throws.
    FolderContent content;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code ec;
        // The test follows links, so a link to a folder is listed as a folder. An entry whose type
        // cannot be determined lands among the files.
        if (entry.is_directory(ec)) content.folders.push_back(entry.path().string());
        else content.files.push_back(entry.path().string());
    }
    // Directory iteration has no defined order; sorting makes listings repeatable.
    std::sort(content.files.begin(), content.files.end());
    std::sort(content.folders.begin(), content.folders.end());
    return content;
}

using ExtensionTest = std::function<bool(const std::string& extension)>;

// The shared body of GetSubFiles and GetSubFilesExcept. The test gets the extension without its
// dot, "txt" for "dir/a.txt", and an empty string for a file that has none.
std::vector<std::string> SubFiles(const std::string& folder, const ExtensionTest& keep) {
    std::vector<std::string> out;
    std::error_code ec;
    // ListFolder would throw here; this test turns a missing folder into an empty result.
    if (!fs::is_directory(folder, ec)) return out;
    for (const std::string& file : ListFolder(folder).files)
        if (keep(FilePathHelper::GetExName(file))) out.push_back(StringTools::ChangePathFormat(file));
    return out;
}

// Adds to one shared list through the whole recursion, a folder's own files before those of its
// subfolders. It throws when the folder cannot be listed, and TreeFiles puts the existence test in
// front for callers that want an empty result.
void CollectTree(const std::string& folder, const ExtensionTest& keep, std::vector<std::string>& out) {
    FolderContent content = ListFolder(folder);
    for (std::string& file : content.files)
        if (keep(FilePathHelper::GetExName(file))) out.push_back(std::move(file));
    for (const std::string& sub : content.folders) {
        std::error_code ec;
        // A linked folder may lead back up the tree; it is listed but not entered.
        if (fs::is_symlink(sub, ec)) continue;
        CollectTree(sub, keep, out);
    }
}

std::vector<std::string> TreeFiles(const std::string& folder, const ExtensionTest& keep) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    CollectTree(folder, keep, out);
    return out;
}

/// The folder part of a save path: before the last "/", or else before the last "\".
std::string FolderOfPath(const std::string& path) {
    // "a/b.txt" gives "a". Both "b.txt" and "/b.txt" give an empty string, which CheckFileSavePath
    // takes as nothing to prepare.
    std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

} // namespace

FileManager* FileManager::Instance() {
    static FileManager instance;
    return &instance;
}

// With the limit back at zero, the next save error at a positive game time shows its toast at
// once.
void FileManager::Reset() { m_nextToastTime = 0.0; }

// ---- Existence and folders

bool FileManager::IsFileExists(const std::string& path) const {
    std::error_code ec;
    // Follows links, so a link counts as what it points to. A status error also answers false,
    // which makes an unreachable path look missing to the callers.
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool FileManager::IsDirectoryExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void FileManager::CheckDirection(const std::string& folder) {
    if (!IsDirectoryExists(folder)) fs::create_directories(folder);
}

void FileManager::CheckFileSavePath(const std::string& path, bool deleteBlockingFile) {
    const std::string folder = FolderOfPath(path);
    if (folder.empty()) return;
    // Without the flag a blocking file stays and creating the folder throws. SaveBytes catches
    // that and reports it as a failed save.
    if (deleteBlockingFile && IsFileExists(folder)) fs::remove(folder);
    CheckDirection(folder);
}

// ---- Deleting and moving

void FileManager::DelFile(const std::string& path) {
    if (IsFileExists(path)) fs::remove(path);
}

void FileManager::DeleteFile(const std::string& path) { DelFile(path); }

void FileManager::DelFolder(const std::string& folder) {
    // A link inside the folder is removed as a link; remove_all does not follow it.
    if (IsDirectoryExists(folder)) fs::remove_all(folder);
}

void FileManager::DelDir(const std::string& folder) {
    if (!IsDirectoryExists(folder)) return;
    FolderContent content = ListFolder(folder);
    for (const std::string& file : content.files) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        fs::remove(file);
    }
    // Files and subfolders must go before the folder itself, because fs::remove only takes an
    // empty one.
    for (const std::string& sub : content.folders) DelDir(sub);
    fs::remove(folder);
}

void FileManager::DeletDir(const std::string& folder) {
    if (!IsDirectoryExists(folder)) return;
    try {
        // ListFolder is inside the try block too, so a folder that cannot be listed is logged
        // rather than thrown.
        FolderContent content = ListFolder(folder);
        for (const std::string& sub : content.folders) fs::remove_all(sub);
        for (const std::string& file : content.files) fs::remove(file);
    } catch (const std::exception& e) {
        CLog::Log(std::string("删除文件夹发生异常=") + e.what());
    }
}

bool FileManager::RemoveEmptyDirectory(const std::string& folder) {
    // Stands outside the try block, so this exception reaches the caller while failures further
    // down become false.
    if (folder.empty()) throw std::invalid_argument("Directory name is invalid.");
    try {
        if (!IsDirectoryExists(folder)) return false;
        const FolderContent content = ListFolder(folder);
        // Counts the subfolders that stay. With an empty "a" and a "b" that holds a file, "a" is
        // removed, the count drops from 2 to 1 and the folder is kept. The files are checked only
        // afterwards, so empty subfolders go even when the folder has files of its own.
        std::size_t remaining = content.folders.size();
        for (const std::string& sub : content.folders)
            if (RemoveEmptyDirectory(sub)) --remaining;
        if (remaining > 0) return false;
        if (!content.files.empty()) return false;
        fs::remove(folder);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FileManager::MoveFile(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    if (IsFileExists(target)) fs::remove(target);
    std::error_code ec;
    fs::rename(source, target, ec);
    // A rename cannot cross file systems, so the content is copied there and the source removed
    // only after the copy succeeded. Other errors are thrown with both paths.
    if (ec == std::errc::cross_device_link) {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        fs::remove(source);
    } else if (ec) {
        throw fs::filesystem_error("cannot move file", source, target, ec);
    }
}

void FileManager::MoveFolder(const std::string& source, const std::string& target) {
    if (!IsDirectoryExists(source)) return;
    if (!IsDirectoryExists(target)) {
        if (IsFileExists(target))
            throw fs::filesystem_error("cannot move folder onto a file", source, target,
                                       std::make_error_code(std::errc::not_a_directory));
        // Creating the target also creates its missing parents, which the rename needs. The target
        // folder itself is removed again just below to free the name.
        fs::create_directories(target);
    }
    fs::remove(target);  // throws for a folder with content, so nothing moves then
    fs::rename(source, target);
}

void FileManager::CopyFile(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    // Runs after the source test, so a missing source creates no folder and deletes no blocking
    // file.
    CheckFileSavePath(target, true);
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileManager::CopyFileNoOverwrite(const std::string& source, const std::string& target) {
    if (!IsFileExists(source)) return;
    CheckFileSavePath(target, true);
    // Without an overwrite option copy_file treats an existing target as an error.
    fs::copy_file(source, target, fs::copy_options::none);
}

// ---- Reading

std::int64_t FileManager::GetFileSize(const std::string& path) const {
    if (!IsFileExists(path)) return 0;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // On an error file_size gives the largest unsigned value, which would turn into -1 in the
    // cast; the caller gets 0 instead.
    return ec ? 0 : static_cast<std::int64_t>(size);
}

std::vector<std::uint8_t> FileManager::ReadFileBytes(const std::string& path) const {
    if (!IsFileExists(path)) return {};
    return ReadAll(path);
}

std::string FileManager::ReadFileText(const std::string& path, bool /*utf8*/) const {
    if (!IsFileExists(path)) return {};
    return DecodeText(ReadAll(path));
}

std::vector<std::string> FileManager::ReadAllLines(const std::string& path) const {
    std::vector<std::string> lines;
    if (!IsFileExists(path)) return lines;
    const std::string text = DecodeText(ReadAll(path));
    std::size_t start = 0;
    // A break ends a line and does not start another, so "a\r\n\nb\n" gives "a", "" and "b" with
    // no empty line at the end.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // "\r\n" is skipped as one break; stepping by one would add an empty line after each such
        // line.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// ---- Writing

bool FileManager::SaveFile(const std::string& path, std::string_view text, bool /*utf8*/) {
    return SaveBytes(path, BytesOf(text));
}

void FileManager::SaveFileByCode(const std::string& path, std::string_view text, TextEncoding encoding) {
    // Unlike SaveBytes, this deletes a plain file in the folder's place, and nothing here catches
    // failures, so they reach the caller.
    CheckFileSavePath(path, true);
    WriteAll(path, EncodeText(text, encoding), false);
}

void FileManager::SaveLine(const std::string& path, std::string_view line) {
    CheckFileSavePath(path, true);
    // Line and break are joined first, so one append carries both.
    std::string text(line);
    text.push_back('\n');
    WriteAll(path, BytesOf(text), true);
}

void FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    CheckFileSavePath(path, true);
    // The text is built in memory so that the file is opened once. An empty list leaves an empty
    // file, and a line containing a break is read back as several lines.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text.push_back('\n');
    }
    WriteAll(path, BytesOf(text), false);
}

bool FileManager::SaveBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    try {
        CheckFileSavePath(path, false);
        WriteAll(path, bytes, false);
        return true;
    } catch (const std::system_error& e) {
        // filesystem_error derives from system_error, so failures from preparing the folder are
        // sorted here as well as those from WriteAll.
        if (IsPermissionError(e)) throw;
        CLog::Error(std::string("FileManager: cannot save ") + path + ": " + e.what());
        ShowSaveErrorToast();
        return false;
    }
}

bool FileManager::SaveBytesSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Outside any error handling, so its exceptions go to the caller, permission failures
    // included.
    CheckFileSavePath(path, false);
    // A file that already holds these very bytes is left alone: no rewrite, no flushes.
    if (engine::SafeFile::Holds(path, bytes)) return true;
    engine::SafeFile::WriteOptions options;
    options.tempSuffix = ".temp";
    engine::SafeFile::Error error;
    if (engine::SafeFile::WriteAllBytes(path, bytes, &error, options)) return true;
    CLog::Error("存储数据发生异常：" + error.text);
    // The reported temporary path is built from the same suffix as the write options, "a.dat"
    // giving "a.dat.temp". Unlike SaveBytes, this path shows no toast.
    SdkServices::Get().Reportclient_error(DataCipher::DataManagerSaveError, "path=" + path + "  tempFilePath=" + path +
                                                                                options.tempSuffix +
                                                                                " exceptionName=" + error.CodeName());
    return false;
}

void FileManager::ShowSaveErrorToast() {
    const double now = engine::Time::TimeSinceStart();
    // After a toast at 10.0 the limit is 13.0. A call at exactly 13.0 is still dropped and one at
    // 13.1 shows. Dropped calls do not move the limit.
    if (now <= m_nextToastTime) return;
    m_nextToastTime = now + ToastIntervalSeconds;
    SdkServices::Get().ShowToast(TextLookup::Get(SaveErrorTextKey));
}

// ---- Listings

std::vector<std::string> FileManager::GetSubFiles(const std::string& folder, std::string_view extension) const {
    // The comparison has no wildcard: an empty extension picks just the files without one, whereas
    // GetAllFiles takes it as a match for every file.
    return SubFiles(folder, [&](const std::string& ext) { return ext == extension; });
}

std::vector<std::string> FileManager::GetSubFilesExcept(const std::string& folder, std::string_view extension) const {
    return SubFiles(folder, [&](const std::string& ext) { return ext != extension; });
}

std::vector<std::string> FileManager::GetSubFolders(const std::string& folder) const {
    std::vector<std::string> out;
    if (!IsDirectoryExists(folder)) return out;
    for (const std::string& sub : ListFolder(folder).folders) out.push_back(StringTools::ChangePathFormat(sub));
    return out;
}

std::vector<std::string> FileManager::GetAllFiles(const std::string& folder, std::string_view extension) const {
    // Lowered once here; each file's extension is lowered as it is tested.
    const std::string wanted = engine::AsciiText::Lower(extension);
    return TreeFiles(folder, [&](const std::string& ext) { return wanted.empty() || engine::AsciiText::Lower(ext) == wanted; });
}

std::vector<std::string> FileManager::GetAllFilesExcept(const std::string& folder, std::string_view extension) const {
    // Case counts here: with "txt" excluded, "a.TXT" is still listed.
    return TreeFiles(folder, [&](const std::string& ext) { return ext != extension; });
}

std::vector<std::string> FileManager::GetAllFilesIncludeList(const std::string& folder,
                                                             std::vector<std::string>& extensions) const {
    // The caller's own list is changed and stays lower-case after the call.
    for (std::string& ext : extensions) ext = engine::AsciiText::Lower(ext);
    std::vector<std::string> out;
    // Calls CollectTree directly, without the folder test in TreeFiles, which is why a missing
    // folder throws. An empty extension list matches no file.
    CollectTree(folder, [&](const std::string& ext) {
        return std::find(extensions.begin(), extensions.end(), engine::AsciiText::Lower(ext)) != extensions.end();
    }, out);
    return out;
}

std::vector<std::string> FileManager::GetAllFilesExceptList(const std::string& folder,
                                                            std::vector<std::string>& extensions) const {
    for (std::string& ext : extensions) ext = engine::AsciiText::Lower(ext);
    std::vector<std::string> out;
    // The opposite test on the same walk, so an empty extension list keeps every file.
    CollectTree(folder, [&](const std::string& ext) {
        return std::find(extensions.begin(), extensions.end(), engine::AsciiText::Lower(ext)) == extensions.end();
    }, out);
    return out;
}

// ---- Enciphered fronts

std::string FileManager::DecryptString(std::span<const std::uint8_t> bytes) { return DataCipher::DecryptText(bytes); }

std::string FileManager::ReadFilByEncrypt(const std::string& path) { return DataCipher::ReadEncryptedText(path); }

void FileManager::SaveFileByEncrypt(const std::string& path, std::string_view text, bool flag) {
    DataCipher::SaveEncryptedText(path, text, flag);
}

std::string FileManager::ReadGameData(const std::string& path) { return DataCipher::ReadGameDataFile(path); }

void FileManager::SaveGameData(const std::string& path, std::string_view text) { DataCipher::SaveGameDataFile(path, text); }

void FileManager::EncryptFile(const std::string& path) { DataCipher::EncryptFileInPlace(path); }

void FileManager::EncryptAssetBundle(std::string_view bundleName, const std::string& filePath, std::string_view key) {
    DataCipher::EncryptBuildFile(bundleName, filePath, key);
}

// ---- Other-platform storage

void FileManager::SaveWebGLFile(const std::string& key, const std::string& value) {
    // The flag is tested first so that the message, which copies the whole value, is built only
    // when logging is on.
    if (CLog::isShowLog()) CLog::Log("调用小游戏存储数据：key[" + key + "] value[" + value + "]");
    SdkServices::Get().WebGlSetStringSync(key, value);
}

std::string FileManager::ReadWebGLFile(const std::string& key) {
    // Read once into a local, so the logged value is the one returned.
    std::string value = SdkServices::Get().WebGlGetStringSync(key, std::string());
    if (CLog::isShowLog()) CLog::Log("调用小游戏读取数据：key[" + key + "] value[" + value + "]");
    return value;
}

} // namespace GameFramework
