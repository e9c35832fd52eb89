#pragma once

#include "framework/resources/BundleStoredForm.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The outcome of reading a stored bundle.
struct BundleFormResult {
    bool ok = false;                  ///< the stored bytes were in the expected form
    std::vector<std::uint8_t> bytes;  ///< the container's plain bytes when ok
    std::size_t offset = 0;           ///< where the container begins in the stored file
    std::string error;                ///< why reading failed, with the form and the sizes
};

/// Turns a bundle container's plain bytes into one of its stored forms and back. Works on bytes
/// and files only, so it does not depend on the container format. A key argument left empty
/// means the form's default key (see BundleStoredForm); the Plain, Offset and Stream forms take
/// none. Stateless; callable from any thread, but the default keys are main-thread settings.
class BundleForms {
public:
    /// Size of the classic header (AppSetting::BundleOffset).
    static constexpr std::size_t ClassicHeaderSize = 512;
    /// Bundles whose name begins with this (letter case included) take the classic whole-file form.
    static constexpr std::string_view ClassicWholeFilePrefix = "data/";

    // Choosing
    /// The classic form of a bundle of the classic back end.
    static BundleStoredForm ClassicFormFor(std::string_view bundleName);
    /// Zero bytes in front of the offset form: the bundle name's length in UTF-16 units.
    static std::size_t OffsetOf(std::string_view bundleName);

    // Writing
    /// The stored bytes of `plain` in `form`. Throws std::length_error for data beyond 4 GiB.
    static std::vector<std::uint8_t> Write(BundleStoredForm form, std::string_view bundleName,
                                           std::span<const std::uint8_t> plain, std::string_view key = {});
    /// Rewrites the file at `path` in `form` with a crash-safe write; answers false with `error`
    /// filled when the file cannot be read or replaced (it is then unchanged).
    static bool WriteFile(BundleStoredForm form, std::string_view bundleName, const std::string& path,
                          std::string_view key, std::string* error = nullptr);

    // Reading
    /// The container inside `stored`; a wrong form, wrong key or truncated data gives ok false.
    static BundleFormResult Read(BundleStoredForm form, std::string_view bundleName,
                                 std::span<const std::uint8_t> stored, std::string_view key = {});
    /// Read of the whole file at `path`; a missing or unreadable file gives ok false.
    static BundleFormResult ReadFile(BundleStoredForm form, std::string_view bundleName, const std::string& path,
                                     std::string_view key = {});

    /// Every byte of the file at `path`; throws std::system_error when it cannot be read.
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);

    // Checking
    /// Whether `stored` starts with the classic header that `key` makes for the rest of it. The
    /// reader never looks at the header; the bundle tool uses this to check its output.
    static bool CheckClassicHeader(std::span<const std::uint8_t> stored, std::string_view key = {});

    // Single forms
    /// XOR of every byte with BundleStream::KEY; its own inverse.
    static std::vector<std::uint8_t> ApplyStreamForm(std::span<const std::uint8_t> bytes);
    /// The 512-byte classic header of a container with these bytes.
    static std::vector<std::uint8_t> ClassicHeader(std::span<const std::uint8_t> plain, std::string_view key = {});

private:
    static BundleFormResult ReadEnciphered(std::string_view formName, std::span<const std::uint8_t> stored,
                                           const std::string& key);
};

} // namespace GameFramework
