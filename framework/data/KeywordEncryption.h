#pragma once

#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

namespace GameFramework {

/// The keyword map: names (game names) to the folder names under which the build stores their
/// streaming assets. A name without an entry maps to itself, so a build without the map file
/// works with plain names. Entries are only added, never replaced. Main thread.
///
/// The map file is the XXTEA encipherment under CipherKeys::PackageKey of UTF-8 lines; a line
/// with exactly one "|" is an entry: the key before it as written, the value after it trimmed.
class KeywordEncryption {
public:
    /// Name of the map file in the platform folder of the streaming assets.
    static constexpr std::string_view FileName = "buildpackege";

    /// The folder name of `key`, or `key` itself when the map has no entry for it.
    static std::string GetValue(std::string_view key);
    /// A routine (run it on a host behaviour) that fetches the map file and adds the entries
    /// whose keys are new. A missing or undecipherable file is logged and changes nothing.
    static engine::Routine LoadKeywords();
    /// The map file's address: streaming assets + "/" + platform name + "/buildpackege", fixed
    /// at its first use.
    static const std::string& FilePath();
    /// Empties the map and forgets the address (tests, a new boot).
    static void Reset();
};

} // namespace GameFramework
