#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace GameFramework {

/// Read-only file stream over a bundle stored in the XOR stream form: every byte read is XORed
/// with KEY. The form keeps each byte in its place, so position, seeking and length are the
/// file's own. Not copyable; one owner; main thread.
class BundleStream {
public:
    /// XOR key of the stream form; the bundle writer (BundleForms) uses the same value.
    static constexpr std::uint8_t KEY = 0x6B;

    /// Origin of Seek.
    enum class SeekOrigin { Begin, Current, End };

    /// Opens `path` for reading as an existing file; throws std::system_error when it cannot.
    explicit BundleStream(const std::string& path);
    ~BundleStream();
    BundleStream(const BundleStream&) = delete;
    BundleStream& operator=(const BundleStream&) = delete;
    BundleStream(BundleStream&&) noexcept;
    BundleStream& operator=(BundleStream&&) noexcept;

    // Reading
    /// Reads up to `count` bytes at the position into buffer[offset...], undoing the XOR, and
    /// answers how many were read (0 at the end). Bytes outside that range stay as they are.
    /// Throws std::out_of_range when offset + count passes the buffer, std::logic_error when closed.
    std::size_t Read(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count);

    // Position
    /// Moves the position and answers it; throws std::out_of_range before the start.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    /// The position in bytes from the start.
    std::int64_t Position() const;
    /// The file's length in bytes.
    std::int64_t Length() const;
    /// Whether the stream is open.
    bool IsOpen() const { return m_file != nullptr; }
    /// Closes the file; later calls but IsOpen and Close throw std::logic_error.
    void Close();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::FILE* Handle() const;

    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::string m_path;
};

} // namespace GameFramework
