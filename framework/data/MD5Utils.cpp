/*
 * Computes MD5 digests as hex text, from memory in one update or from a file in chunks. The text
 * form turns an exception into a log line and an empty result, while the file and byte forms let
 * it reach the caller.
 */
#include "framework/data/MD5Utils.h"

#include "framework/kernel/CLog.h"

#include "engine/io/Md5.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace GameFramework {

namespace {

/// Closes a descriptor when the read ends, also by an exception.
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

} // namespace

std::string MD5Utils::MD5(std::string_view text) {
    try {
        engine::Md5 digest;
        digest.Update(text.data(), text.size());
        return digest.FinishHex();
    } catch (const std::exception& e) {
        CLog::Error("MD5计算发生异常[" + std::string(text) + "] [" + e.what() + "]");
        return {};
    }
}

std::string MD5Utils::MD5File(const std::string& path, std::int64_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "MD5Utils.MD5File: cannot open " + path);
    // Takes the descriptor before the buffer is allocated, so a throw from there on still closes
    // it.
    const FileCloser closer{fd};
    engine::Md5 digest;
    std::vector<char> buffer(64 * 1024);
    std::int64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "MD5Utils.MD5File: cannot read " + path);
        }
        if (got == 0) break;
        digest.Update(buffer.data(), static_cast<std::size_t>(got));
        total += got;
    }
    // Written only after the last read, so a throw leaves the caller's value untouched.
    size = total;
    return digest.FinishHex();
}

std::string MD5Utils::MD5ByteFile(std::span<const std::uint8_t> bytes) {
    engine::Md5 digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.FinishHex();
}

} // namespace GameFramework
