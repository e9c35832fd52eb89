#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Sdk {

/// Reading of the SDK's own files in the user-data folder, which are outside input.
class SdkFile {
public:
    SdkFile() = delete;

    enum class State { Missing, Read, Damaged };
    struct Result {
        State state = State::Missing;
        std::vector<std::uint8_t> bytes;
        /// Why the file could not be read (Damaged).
        std::string reason;
    };

    /// The file's bytes; Damaged for a folder in its place, a file over `maxBytes` or a read error.
    static Result Read(const std::string& path, std::size_t maxBytes);
    /// Moves what stands at `path` (file or folder) to path + ".bad", replacing an older one, so
    /// that it is kept for a look and the next save can write there. Failures are logged.
    static void KeepAside(const std::string& path);
};

} // namespace Sdk
