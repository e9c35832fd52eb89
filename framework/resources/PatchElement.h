#pragma once

#include <cstdint>
#include <string>

namespace GameFramework {

/// One bundle line of the bundle index "ABFiles.txt".
struct PatchElement {
    std::string EName;           ///< logical bundle name; key of the index
    std::string ObfuscatorName;  ///< name of the bundle's file on disk
    std::string MD5;             ///< digest text, compared as text
    std::uint64_t Size = 0;      ///< file size in bytes
    int Version = 0;             ///< the bundle's version (the header's when the line gives none)
    bool IsEncrypAB = false;     ///< never set by the parser

    /// The element as an index line of five fields: name|file|digest|size|version.
    std::string GetFileString() const;
};

} // namespace GameFramework
