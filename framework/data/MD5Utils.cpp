#include "framework/data/MD5Utils.h"

#include "framework/kernel/CLog.h"

#include <openssl/evp.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace GameFramework {

namespace {

/// An MD5 computation fed in chunks; every OpenSSL failure throws std::runtime_error.
class Md5Digest {
public:
    Md5Digest() : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 is not available from OpenSSL");
    }

    void Update(const void* data, std::size_t size) {
        if (size != 0 && EVP_DigestUpdate(m_context.get(), data, size) != 1)
            throw std::runtime_error("OpenSSL MD5 update failed");
    }

    /// The digest in lower-case hexadecimal; the object is spent afterwards.
    std::string FinishHex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(m_context.get(), digest, &length) != 1) throw std::runtime_error("OpenSSL MD5 final failed");
        static constexpr char Digits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(length * 2);
        for (unsigned int i = 0; i < length; ++i) {
            hex.push_back(Digits[digest[i] >> 4]);
            hex.push_back(Digits[digest[i] & 0x0F]);
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
};

/// Closes a descriptor when the read ends, also by an exception.
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

} // namespace

std::string MD5Utils::MD5(std::string_view text) {
    try {
        Md5Digest digest;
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
    const FileCloser closer{fd};
    Md5Digest digest;
    std::vector<char> buffer(64 * 1024);
    std::int64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "MD5Utils.MD5File: cannot read " + path);
        }
        if (got == 0) break;
        digest.Update(buffer.data(), static_cast<std::size_t>(got));
        total += got;
    }
    size = total;
    return digest.FinishHex();
}

std::string MD5Utils::MD5ByteFile(std::span<const std::uint8_t> bytes) {
    Md5Digest digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.FinishHex();
}

} // namespace GameFramework
