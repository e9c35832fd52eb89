#include "engine/io/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::mutex& FailureMutex() {
    static std::mutex mutex;
    return mutex;
}

SafeFile::Failure& InjectedFailure() {
    static SafeFile::Failure failure;
    return failure;
}

/// Answers the errno to report when the test hook targets `point`, or 0. `partialWork` runs
/// first, so a failure or crash can strike in the middle of a step; a crash ends the process.
int Injected(SafeFile::FailurePoint point, const std::function<void()>& partialWork = {}) {
    SafeFile::Failure failure;
    {
        std::lock_guard lock(FailureMutex());
        failure = InjectedFailure();
    }
    if (failure.point != point) return 0;
    if (partialWork) partialWork();
    if (failure.crash) std::_Exit(failure.crashExitCode);
    return failure.code != 0 ? failure.code : EIO;
}

std::string ErrnoText(int code) { return std::error_code(code, std::generic_category()).message(); }

bool Fail(SafeFile::Error* error, int code, std::string text) {
    if (error) {
        error->code = code;
        error->text = std::move(text) + ": " + ErrnoText(code);
    }
    return false;
}

/// Writes the whole buffer, retrying short writes and interruptions; answers 0 or an errno.
int WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

/// Fills the temporary file and flushes it; answers false with `error` filled on failure.
bool WriteTemp(const std::string& temp, std::span<const std::uint8_t> bytes, SafeFile::Error* error) {
    if (int code = Injected(SafeFile::FailurePoint::CreateTemp)) return Fail(error, code, "cannot create " + temp);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, errno, "cannot create " + temp);

    int code = 0;
    std::string what;
    // A full disk typically accepts part of the data before refusing the rest.
    const auto writeHalf = [&] { (void)WriteFully(fd, bytes.data(), bytes.size() / 2); };
    if (int injected = Injected(SafeFile::FailurePoint::WriteTemp, writeHalf)) {
        code = injected;
    } else {
        code = WriteFully(fd, bytes.data(), bytes.size());
    }
    if (code != 0) what = "cannot write " + temp;

    if (code == 0) {
        code = Injected(SafeFile::FailurePoint::SyncTemp);
        if (code == 0 && ::fsync(fd) != 0) code = errno;
        if (code != 0) what = "cannot flush " + temp;
    }
    // close can report a deferred write error (NFS, quotas), so it counts as part of the write.
    if (::close(fd) != 0 && code == 0) {
        code = errno;
        what = "cannot close " + temp;
    }
    if (code != 0) return Fail(error, code, what);
    return true;
}

/// Makes the rename durable. A failure loses nothing already in place, so it is not reported.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

std::string SafeFile::Error::CodeName() const {
    if (const char* name = ::strerrorname_np(code)) return name;
    return "errno " + std::to_string(code);
}

bool SafeFile::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, Error* error,
                             const WriteOptions& options) {
    if (error) *error = {};
    if (path.empty()) return Fail(error, ENOENT, "cannot write a file without a path");
    const std::string temp = path + options.tempSuffix;
    if (temp == path) return Fail(error, EINVAL, "the temporary file of " + path + " needs a suffix");

    bool ok = WriteTemp(temp, bytes, error);
    if (ok) {
        int code = Injected(FailurePoint::BeforeReplace);
        if (code == 0 && ::rename(temp.c_str(), path.c_str()) != 0) code = errno;
        if (code != 0) ok = Fail(error, code, "cannot replace " + path + " by " + temp);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    (void)Injected(FailurePoint::AfterReplace);
    fs::path folder = fs::path(path).parent_path();
    SyncFolder(folder.empty() ? fs::path(".") : folder);
    return true;
}

bool SafeFile::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, Error* error) {
    return WriteAllBytes(path, bytes, error, WriteOptions{});
}

bool SafeFile::WriteAllText(const std::string& path, std::string_view text, Error* error, const WriteOptions& options) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error, options);
}

bool SafeFile::WriteAllText(const std::string& path, std::string_view text, Error* error) {
    return WriteAllText(path, text, error, WriteOptions{});
}

bool SafeFile::Holds(const std::string& path, std::span<const std::uint8_t> bytes) {
    {
        std::lock_guard lock(FailureMutex());
        if (InjectedFailure().point != FailurePoint::None) return false;
    }
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> held(bytes.size());
    if (!held.empty() && !in.read(held.data(), static_cast<std::streamsize>(held.size()))) return false;
    // Nothing more than the expected size (the file may have grown since its size was read).
    if (in.peek() != std::char_traits<char>::eof()) return false;
    return held.empty() || std::memcmp(held.data(), bytes.data(), bytes.size()) == 0;
}

void SafeFile::SetFailure(const Failure& failure) {
    std::lock_guard lock(FailureMutex());
    InjectedFailure() = failure;
}

void SafeFile::ClearFailure() { SetFailure({}); }

std::string SafeFile::MoveAside(const std::string& path, std::string_view suffix, std::string* error) {
    std::error_code ec;
    for (int counter = 0; counter < 10000; ++counter) {
        std::string aside = path + std::string(suffix) + (counter == 0 ? "" : std::to_string(counter));
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            if (error) *error = ec.message();
            return {};
        }
        return aside;
    }
    if (error) *error = "no free name to keep it aside";
    return {};
}

} // namespace engine
