#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Durable whole-file replacement. The new content goes to a temporary file beside the target,
/// which is flushed to the device and then renamed over the target; the folder is flushed last
/// so the rename itself survives a power loss. A crash or failure at any step leaves either the
/// old file or the new one, never a torn or empty target. Callable from any thread; writers of
/// the same path must not overlap.
class SafeFile {
public:
    /// Why a write failed.
    struct Error {
        int code = 0;      ///< errno of the failing step; 0 after success
        std::string text;  ///< what failed, with the path and the system's message

        /// The symbolic errno name ("ENOSPC", "EACCES"), or "errno N" when it has none.
        std::string CodeName() const;
    };

    /// Options of one write.
    struct WriteOptions {
        /// The temporary file is the target path with this suffix.
        std::string tempSuffix = ".tmp";
    };

    /// Steps of a write where a test can make it fail or crash (see SetFailure).
    enum class FailurePoint {
        None,
        CreateTemp,     ///< the temporary file cannot be created
        WriteTemp,      ///< half of the bytes are written, then the write fails (a full disk)
        SyncTemp,       ///< the flush of the temporary file fails
        BeforeReplace,  ///< the temporary file is complete; the rename over the target fails
        AfterReplace,   ///< the rename is done, only the folder flush remains (meaningful with `crash`)
    };

    /// An injected failure: `code` is the errno the step reports; with `crash` the process ends
    /// at that point at once (std::_Exit with `crashExitCode`) instead, as if it had died there.
    struct Failure {
        FailurePoint point = FailurePoint::None;
        int code = 5;  ///< EIO
        bool crash = false;
        int crashExitCode = 86;
    };

    /// Replaces the file at `path` with `bytes`. The folder must exist. Answers false and fills
    /// `error` (when given) on failure; the target is then unchanged and the temporary file is
    /// removed.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, Error* error,
                              const WriteOptions& options);
    /// WriteAllBytes with the default options.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, Error* error = nullptr);
    /// WriteAllBytes of the text's bytes.
    static bool WriteAllText(const std::string& path, std::string_view text, Error* error, const WriteOptions& options);
    /// WriteAllText with the default options.
    static bool WriteAllText(const std::string& path, std::string_view text, Error* error = nullptr);

    /// True when `path` is a regular file holding exactly `bytes`, so a write of them would change
    /// nothing (a caller may skip it and its flushes). False while a test failure is injected.
    static bool Holds(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool Holds(const std::string& path, std::string_view text) {
        return Holds(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    /// Renames whatever is at `path` (a damaged file, a folder, any other non-file) to the first
    /// free name of path + `suffix` + ("" | 1 | 2 | ...), so nothing kept aside before is lost,
    /// and answers that name; "" with `error` filled (when given) when nothing could be moved.
    static std::string MoveAside(const std::string& path, std::string_view suffix, std::string* error = nullptr);

    // Test hook
    /// Makes every following write fail (or crash) at `failure.point` until cleared.
    static void SetFailure(const Failure& failure);
    /// Writes run normally again.
    static void ClearFailure();
};

} // namespace engine
