#pragma once
// Package content on disk. The built-in root (<streaming assets>/<PlatformName>/ResPackage/ in
// the app) and the remote root (whatever the remote services address) hold the same files:
//
//   <PackageName>.version          the package version as plain UTF-8 text, e.g. "57"
//                                  (letters, digits, '.', '_' and '-' only; surrounding
//                                  white space is ignored)
//   <PackageName>_<version>.json   the manifest of that version (JSON, below)
//   <FileName>                     each bundle's stored file, in the form its ReadMethod names
//
// Manifest JSON:
//   { "FileVersion": 1, "PackageName": "DefaultPackage", "PackageVersion": "57",
//     "Bundles": [ { "BundleName": "prefabs/ball.pakx",
//                    "FileName": "prefabs_ball_<hash>.bundle",
//                    "FileHash": "<MD5 of the stored file>", "FileSize": 1234,
//                    "ReadMethod": "Plain" | "FileOffset" | "Memory" | "Stream",
//                    "Tags": ["base"], "Dependencies": ["materials/common.pakx"],
//                    "Assets": [ { "Location": "prefabs/ball.prefab", "AssetName": "ball",
//                                  "Kind": "GameObjectTemplate" } ] } ] }
//
// The local cache lives under <persistent data>/PackageCache/<PackageName>/: "Manifests/" keeps
// downloaded manifests under the names above plus the saved active version file, "Files/" the
// downloaded bundle files under their FileName.

#include "platform/bundlepkg/PackageBundle.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::bundlepkg {

/// One version of a package's bundle list, with its location index. Immutable once read.
class PackageManifest {
public:
    static constexpr int FileVersion = 1;

    /// Where a location leads.
    struct Found {
        const PackageBundle* bundle = nullptr;
        const PackageAsset* asset = nullptr;
    };

    // Reading and writing
    /// Parses and checks a manifest text; null with `error` filled when it is malformed,
    /// inconsistent (duplicate names, unknown dependencies, unsafe file names) or not the
    /// expected package (an empty expectation is not checked).
    static std::shared_ptr<const PackageManifest> FromJson(std::string_view text, std::string& error,
                                                           std::string_view expectedPackage = {},
                                                           std::string_view expectedVersion = {});
    /// A manifest from parts, checked as FromJson does; null with `error` filled when invalid.
    static std::shared_ptr<const PackageManifest> Create(std::string packageName, std::string packageVersion,
                                                         std::vector<PackageBundle> bundles, std::string& error);
    /// The JSON text (2-space indented).
    std::string ToJson() const;

    // Contents
    const std::string& PackageName() const { return m_packageName; }
    const std::string& PackageVersion() const { return m_packageVersion; }
    const std::vector<PackageBundle>& Bundles() const { return m_bundles; }
    /// The bundle of that name; null when none.
    const PackageBundle* FindBundle(std::string_view bundleName) const;
    /// The asset at a location, matched ignoring ASCII letter case; a location given without its
    /// extension also matches when exactly one asset has that path. Empty result when none.
    Found FindLocation(std::string_view location) const;
    /// Direct and indirect dependencies of a bundle, nearest first, each once, never itself.
    std::vector<const PackageBundle*> AllDependencies(const PackageBundle& bundle) const;

    /// True when `version` may name a version (non-empty; letters, digits, '.', '_', '-').
    static bool IsValidVersionText(std::string_view version);
    /// True when `fileName` may name a stored file (non-empty; no separators, not "." or "..").
    static bool IsValidFileName(std::string_view fileName);

private:
    PackageManifest() = default;
    bool BuildIndex(std::string& error);

    std::string m_packageName;
    std::string m_packageVersion;
    std::vector<PackageBundle> m_bundles;
    std::map<std::string, std::size_t, std::less<>> m_bundleIndex;
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> m_locationIndex;  ///< lower-case location
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>, std::less<>> m_stemIndex;  ///< without extension
};

} // namespace platform::bundlepkg
