#pragma once

#include "framework/resources/PatchElement.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// The parsed bundle index "ABFiles.txt": a header (version, version text, optional seed) and
/// one PatchElement per bundle line, keyed by logical name (ordinal). Owns its elements.
/// Malformed lines are logged and skipped; a malformed header leaves the index empty. Main thread.
class PatchManifest {
public:
    using ElementMap = std::map<std::string, PatchElement, std::less<>>;

    /// An empty index: version 0, not enciphered, no seed, no elements.
    PatchManifest() = default;
    /// Parses the index text (lines split at "\n", fields at "|", nothing trimmed).
    explicit PatchManifest(std::string_view text);

    // Header
    /// The header has a seed field: the index's bundles are enciphered.
    bool IsEncrypAB = false;
    /// Index version (header field 0).
    int ResourceVersion = 0;
    /// Version text (header field 1).
    std::string ResourceVersionData;
    /// The seed (header field 3), or none when the bundles are not enciphered.
    const std::optional<std::string>& RandomSeed() const { return m_randomSeed; }

    // Lookups
    /// Copies the element of `bundleName` into `element` and answers true when it is listed.
    bool TryGetValue(std::string_view bundleName, PatchElement& element) const;
    /// The element of `bundleName`, or null; valid while the index lives.
    const PatchElement* Find(std::string_view bundleName) const;
    /// Whether `bundleName` is listed.
    bool ContainsByBundleName(std::string_view bundleName) const;
    /// 1 when `other`'s name is missing here or listed with a lower version, 0 when equal, 2 when higher.
    int CheckVer(const PatchElement& other) const;
    /// Whether `other`'s name is listed here with exactly the same digest text.
    bool ContainsByMD5(const PatchElement& other) const;
    /// Every element by logical name.
    const ElementMap& DicPatchInfo() const { return patchInfos; }

private:
    bool ParseHeader(std::string_view line);
    void ParseLine(std::string_view line, std::size_t lineNumber);

    std::optional<std::string> m_randomSeed;
    ElementMap patchInfos;
};

} // namespace GameFramework
