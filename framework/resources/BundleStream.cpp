/*
 * Reads a file whose bytes are XORed with a constant key and hands them out descrambled. Opening
 * happens in the constructor, and every later file operation fetches the handle through one check
 * that throws once the stream is closed. The key does not depend on the position, so seeking needs
 * no cipher state and reading may resume at any byte.
 */
#include "framework/resources/BundleStream.h"

#include <cerrno>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

namespace GameFramework {

BundleStream::BundleStream(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")), m_path(path) {
    if (!m_file) throw std::system_error(errno, std::generic_category(), "BundleStream: cannot open " + path);
    struct stat info {};
    // fopen succeeds on a folder on Linux; reading it would fail later with a less clear error.
    if (::fstat(fileno(m_file.get()), &info) == 0 && S_ISDIR(info.st_mode)) {
        m_file.reset();
        throw std::system_error(EISDIR, std::generic_category(), "BundleStream: cannot open " + path);
    }
}

BundleStream::~BundleStream() = default;
BundleStream::BundleStream(BundleStream&&) noexcept = default;
BundleStream& BundleStream::operator=(BundleStream&&) noexcept = default;

std::FILE* BundleStream::Handle() const {
    if (!m_file) throw std::logic_error("BundleStream: the stream of " + m_path + " is closed");
    return m_file.get();
}

std::size_t BundleStream::Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    std::FILE* file = Handle();
    // Compares against the space left because offset + count could wrap around. A buffer of 16
    // with offset 10 has 6 left, so a count of 7 throws.
    if (offset > buffer.size() || count > buffer.size() - offset)
        throw std::out_of_range("BundleStream.Read: offset " + std::to_string(offset) + " + count " +
                                std::to_string(count) + " passes a buffer of " + std::to_string(buffer.size()));
    if (count == 0) return 0;
    const std::size_t read = std::fread(buffer.data() + offset, 1, count, file);
    // A short read without a stream error is the end of the file: the smaller count is returned,
    // and 0 once nothing is left.
    if (read < count && std::ferror(file))
        throw std::system_error(errno, std::generic_category(), "BundleStream: cannot read " + m_path);
    // Only the bytes just read are changed; the rest of the caller's buffer stays as it was.
    for (std::size_t i = offset; i < offset + read; ++i) buffer[i] ^= KEY;
    return read;
}

// Turns each origin into an absolute position, so range errors are found before the file is
// touched. With a length of 100, End and -30 give 70, while End and -101 throw.
std::int64_t BundleStream::Seek(std::int64_t offset, SeekOrigin origin) {
    std::FILE* file = Handle();
    std::int64_t base = 0;
    if (origin == SeekOrigin::Current) base = Position();
    if (origin == SeekOrigin::End) base = Length();
    if (offset < 0 && base + offset < 0)
        throw std::out_of_range("BundleStream.Seek: position " + std::to_string(base + offset) + " is before the start");
    // Written as a subtraction because base + offset could overflow. A target beyond the end of
    // the file passes, and a Read there returns 0.
    if (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset)
        throw std::out_of_range("BundleStream.Seek: position past the largest file offset");
    const std::int64_t target = base + offset;
    if (::fseeko(file, static_cast<off_t>(target), SEEK_SET) != 0)
        throw std::system_error(errno, std::generic_category(), "BundleStream: cannot seek in " + m_path);
    return target;
}

std::int64_t BundleStream::Position() const {
    const off_t at = ::ftello(Handle());
    if (at < 0) throw std::system_error(errno, std::generic_category(), "BundleStream: no position in " + m_path);
    return at;
}

// Asks the system for the size, which leaves the read position alone.
std::int64_t BundleStream::Length() const {
    struct stat info {};
    if (::fstat(fileno(Handle()), &info) != 0)
        throw std::system_error(errno, std::generic_category(), "BundleStream: no length of " + m_path);
    return info.st_size;
}

// Read, Seek, Position and Length throw std::logic_error after this.
void BundleStream::Close() { m_file.reset(); }

} // namespace GameFramework
