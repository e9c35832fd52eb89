/*
 * Converts bundle bytes between the plain container and its stored forms, in memory or on files.
 * Write and Read are the two mirrored switches, and the file versions wrap them with a whole-file
 * read and, for writing, a safe replacement. Failures while reading come back as a result with an
 * error text, while Write reports them by exception. A form must be read with the same key, and
 * the offset form with a name of the same length, as it was written with.
 */
#include "framework/resources/BundleForms.h"

#include "engine/io/SafeFile.h"
#include "framework/data/CipherKeys.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/resources/BundleStream.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <fstream>
#include <iterator>

namespace GameFramework {

namespace {

// A caller's key wins. Without one, only the classic whole-file form uses the config key, and
// every other form that needs a key, the classic header included, uses the package key.
std::string KeyOf(BundleStoredForm form, std::string_view key) {
    if (!key.empty()) return std::string(key);
    return form == BundleStoredForm::ClassicWholeFile ? CipherKeys::ConfigBundleKey : CipherKeys::PackageKey;
}

const char* FormName(BundleStoredForm form) {
    switch (form) {
        case BundleStoredForm::Plain: return "plain";
        case BundleStoredForm::Offset: return "offset";
        case BundleStoredForm::Stream: return "stream";
        case BundleStoredForm::Memory: return "memory";
        case BundleStoredForm::ClassicHeader: return "classic header";
        case BundleStoredForm::ClassicWholeFile: return "classic whole-file";
    }
    return "unknown";
}

BundleFormResult Failure(std::string error) {
    BundleFormResult result;
    result.error = std::move(error);
    return result;
}

BundleFormResult Success(std::vector<std::uint8_t> bytes, std::size_t offset) {
    BundleFormResult result;
    result.ok = true;
    result.bytes = std::move(bytes);
    result.offset = offset;
    return result;
}

// Fills `bytes` with the whole file or sets `error`. It throws nothing for a file it cannot read,
// because the catch below also covers a failed allocation for a huge size. An empty file succeeds
// with no bytes.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code code;
    // A folder opens as a stream on Linux and only fails, with an exception, on the first read.
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "cannot open " + path + " (no such file)";
        return false;
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot open " + path;
            return false;
        }
        // One read of the known size; a byte-wise copy through stream iterators is several times slower.
        const std::uintmax_t size = std::filesystem::file_size(path, code);
        if (code) {
            error = "cannot read " + path + " (" + code.message() + ")";
            return false;
        }
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The count is compared with the size taken earlier, so a file that shrank in between is
        // reported and not returned with a zero-filled tail.
        if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) {
            error = "cannot read " + path;
            return false;
        }
    } catch (const std::exception& e) {
        error = "cannot read " + path + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace

// "data/x" takes the whole-file form, while "Data/x" and "ui/data/x" take the header form.
BundleStoredForm BundleForms::ClassicFormFor(std::string_view bundleName) {
    return bundleName.starts_with(ClassicWholeFilePrefix) ? BundleStoredForm::ClassicWholeFile
                                                          : BundleStoredForm::ClassicHeader;
}

// The key bytes hold two bytes per UTF-16 unit, hence the halving: "ui/a" gives 8 bytes and an
// offset of 4.
std::size_t BundleForms::OffsetOf(std::string_view bundleName) { return XXTEAHelper::KeyBytes(bundleName).size() / 2; }

std::vector<std::uint8_t> BundleForms::ApplyStreamForm(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    for (auto& b : out) b ^= BundleStream::KEY;
    return out;
}

std::vector<std::uint8_t> BundleForms::ClassicHeader(std::span<const std::uint8_t> plain, std::string_view key) {
    const std::string digest = MD5Utils::MD5ByteFile(plain);
    std::vector<std::uint8_t> block(ClassicHeaderSize);
    // The block is the digest repeated and then reversed, written here in one pass.
    for (std::size_t i = 0; i < ClassicHeaderSize; ++i)
        block[ClassicHeaderSize - 1 - i] = static_cast<std::uint8_t>(digest[i % digest.size()]);
    // Encryption appends a length word, so the 512-byte block comes out as 516 bytes and is cut
    // back to 512. The cut header can no longer be deciphered, so checking it means making it
    // again and comparing.
    std::vector<std::uint8_t> header = XXTEAHelper::Encrypt(block, KeyOf(BundleStoredForm::ClassicHeader, key));
    header.resize(ClassicHeaderSize);
    return header;
}

std::vector<std::uint8_t> BundleForms::Write(BundleStoredForm form, std::string_view bundleName,
                                             std::span<const std::uint8_t> plain, std::string_view key) {
    switch (form) {
        case BundleStoredForm::Plain: return {plain.begin(), plain.end()};
        case BundleStoredForm::Offset: {
            // The prefix must be zeros, since Read rejects any other value there.
            std::vector<std::uint8_t> out(OffsetOf(bundleName), 0);
            out.insert(out.end(), plain.begin(), plain.end());
            return out;
        }
        case BundleStoredForm::Stream: return ApplyStreamForm(plain);
        case BundleStoredForm::Memory:
        case BundleStoredForm::ClassicWholeFile: return XXTEAHelper::Encrypt(plain, KeyOf(form, key));
        case BundleStoredForm::ClassicHeader: {
            std::vector<std::uint8_t> out = ClassicHeader(plain, key);
            out.insert(out.end(), plain.begin(), plain.end());
            return out;
        }
    }
    throw std::invalid_argument("BundleForms.Write: unknown form");
}

// Takes the file at `path` as plain bytes without looking at its present form, so a second call
// with the same form wraps the data again, or for the stream form undoes the first.
bool BundleForms::WriteFile(BundleStoredForm form, std::string_view bundleName, const std::string& path,
                            std::string_view key, std::string* error) {
    std::vector<std::uint8_t> plain;
    std::string why;
    if (ReadWhole(path, plain, why)) {
        try {
            engine::SafeFile::Error writeError;
            // The new bytes are complete before WriteAllBytes is entered, so an exception from
            // Write leaves the file as it was.
            if (engine::SafeFile::WriteAllBytes(path, Write(form, bundleName, plain, key), &writeError)) return true;
            why = writeError.text;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // Reached by a failed read, a failed write and an exception alike; `why` holds the text of
    // whichever happened.
    if (error) *error = std::string("BundleForms: cannot write the ") + FormName(form) + " form of " + path + ": " + why;
    return false;
}

BundleFormResult BundleForms::ReadEnciphered(std::string_view formName, std::span<const std::uint8_t> stored,
                                             const std::string& key) {
    // Empty input counts as an empty container, ahead of the size check that would refuse it.
    if (stored.empty()) return Success({}, 0);
    const std::string prefix = std::string(formName) + " form: ";
    // Enciphered data is made of 4-byte words and has at least two, one of data and one for the
    // length.
    if (stored.size() % 4 != 0 || stored.size() < 8)
        return Failure(prefix + std::to_string(stored.size()) + " bytes cannot be enciphered data (truncated?)");
    try {
        std::vector<std::uint8_t> plain = XXTEAHelper::Decrypt(stored, key);
        // A true length leaves 4 to 7 bytes of padding and length word; anything else is a
        // wrong key or damage that happened to give a length within the data.
        const std::size_t slack = stored.size() - plain.size();
        // For example, 10 plain bytes are padded to 12 and gain the 4-byte length word, giving 16
        // stored bytes and a slack of 6. 8 plain bytes need no padding, giving 12 and a slack of
        // 4.
        if (slack < 4 || slack > 7)
            return Failure(prefix + "recovered length " + std::to_string(plain.size()) + " does not fit " +
                           std::to_string(stored.size()) + " bytes (wrong key or damaged data)");
        return Success(std::move(plain), 0);
    } catch (const XXTEAHelper::InvalidDataError& e) {
        return Failure(prefix + e.what());
    }
}

// Plain and stream data carry nothing to check, so those two forms succeed on any bytes.
BundleFormResult BundleForms::Read(BundleStoredForm form, std::string_view bundleName,
                                   std::span<const std::uint8_t> stored, std::string_view key) {
    switch (form) {
        case BundleStoredForm::Plain: return Success({stored.begin(), stored.end()}, 0);
        case BundleStoredForm::Offset: {
            const std::size_t offset = OffsetOf(bundleName);
            // Must come before the iterator arithmetic below, which would otherwise pass the end
            // of the data.
            if (stored.size() < offset)
                return Failure("offset form: " + std::to_string(stored.size()) + " bytes, shorter than the " +
                               std::to_string(offset) + "-byte prefix of " + std::string(bundleName));
            const auto body = stored.begin() + static_cast<std::ptrdiff_t>(offset);
            if (std::any_of(stored.begin(), body, [](std::uint8_t b) { return b != 0; }))
                return Failure("offset form: the prefix of " + std::string(bundleName) + " is not all zero");
            // With the name "ui/a", 104 stored bytes give a container of 100 and an offset of 4.
            return Success({body, stored.end()}, offset);
        }
        case BundleStoredForm::Stream: return Success(ApplyStreamForm(stored), 0);
        case BundleStoredForm::Memory:
        case BundleStoredForm::ClassicWholeFile: return ReadEnciphered(FormName(form), stored, KeyOf(form, key));
        case BundleStoredForm::ClassicHeader: {
            // Only the size is tested here; CheckClassicHeader compares the content. A file of
            // exactly 512 bytes gives an empty container.
            if (stored.size() < ClassicHeaderSize)
                return Failure("classic header form: " + std::to_string(stored.size()) +
                               " bytes, shorter than the 512-byte header");
            return Success({stored.begin() + ClassicHeaderSize, stored.end()}, ClassicHeaderSize);
        }
    }
    return Failure("unknown form");
}

BundleFormResult BundleForms::ReadFile(BundleStoredForm form, std::string_view bundleName, const std::string& path,
                                       std::string_view key) {
    std::vector<std::uint8_t> stored;
    std::string error;
    if (!ReadWhole(path, stored, error)) return Failure(std::string(FormName(form)) + " form: " + error);
    BundleFormResult result = Read(form, bundleName, stored, key);
    // Read works on bytes and does not know the path, so it is added here. The text from ReadWhole
    // already has it.
    if (!result.ok) result.error += " (" + path + ")";
    return result;
}

std::vector<std::uint8_t> BundleForms::ReadAllBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The error code is io_error whatever the cause; the actual reason is in the message.
    if (!ReadWhole(path, bytes, error)) throw std::system_error(std::make_error_code(std::errc::io_error), error);
    return bytes;
}

bool BundleForms::CheckClassicHeader(std::span<const std::uint8_t> stored, std::string_view key) {
    // Guards the subspan call below, which is undefined for an offset beyond the data.
    if (stored.size() < ClassicHeaderSize) return false;
    const std::vector<std::uint8_t> expected = ClassicHeader(stored.subspan(ClassicHeaderSize), key);
    return std::equal(expected.begin(), expected.end(), stored.begin());
}

} // namespace GameFramework
