/*
 * Turns manifest JSON into a checked, indexed bundle list, writes it back, and answers lookups.
 * FromJson checks the shape and types of the text, then hands the parts to Create, which checks
 * names and runs BuildIndex, so both entry points keep the same consistency rules. The indexes
 * hold positions in m_bundles, which therefore must not change once they are built. Lookups return
 * raw pointers into the manifest, so callers have to keep it alive while they use them.
 */
#include "platform/bundlepkg/PackageManifest.h"

#include "engine/io/JsonDepth.h"
#include "engine/log/AsciiText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

namespace platform::bundlepkg {

namespace {

using json = nlohmann::json;

/// The location without the extension of its last path part; unchanged when it has none.
std::string Stem(const std::string& location) {
    // A dot before the last slash belongs to a folder: "ui/icon.png" gives "ui/icon", but
    // "v1.2/icon" stays whole.
    const auto slash = location.find_last_of('/');
    const auto dot = location.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return location;
    return location.substr(0, dot);
}

bool ReadStrings(const json& j, const char* key, std::vector<std::string>& out, std::string& error, const std::string& where) {
    // A missing key counts as an empty list, while a present null is an error because it is not an
    // array.
    if (!j.contains(key)) return true;
    const json& list = j[key];
    // The comma operator fills the error first and then yields false as the return value; the
    // other checks use the same form.
    if (!list.is_array()) return error = where + ": '" + key + "' must be an array of texts", false;
    for (const json& item : list) {
        if (!item.is_string()) return error = where + ": '" + key + "' must be an array of texts", false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool ReadBundle(const json& j, std::size_t index, PackageBundle& bundle, std::string& error) {
    // Messages name the bundle by position until its name has been read, then by name. The lambda
    // below captures this text by reference and so picks up the change.
    std::string where = "bundle #" + std::to_string(index);
    if (!j.is_object()) return error = where + " is not an object", false;
    const auto text = [&](const char* key, std::string& out) {
        // The contains test has to come first, because operator[] on a const JSON object is
        // undefined for a missing key.
        if (!j.contains(key) || !j[key].is_string()) return error = where + ": '" + key + "' must be a text", false;
        out = j[key].get<std::string>();
        return true;
    };
    if (!text("BundleName", bundle.BundleName)) return false;
    where = "bundle '" + bundle.BundleName + "'";
    std::string method;
    if (!text("FileName", bundle.FileName) || !text("FileHash", bundle.FileHash) || !text("ReadMethod", method)) return false;
    // The parser stores whole numbers from zero up as unsigned, so -1, 1.5 and "12" are all
    // refused here, and the get below cannot wrap a negative size into a huge one.
    if (!j.contains("FileSize") || !j["FileSize"].is_number_unsigned())
        return error = where + ": 'FileSize' must be a whole number of bytes", false;
    bundle.FileSize = j["FileSize"].get<std::uint64_t>();
    auto readMethod = BundleReadMethodFromName(method);
    if (!readMethod) return error = where + ": unknown 'ReadMethod' '" + method + "'", false;
    bundle.ReadMethod = *readMethod;
    if (!ReadStrings(j, "Tags", bundle.Tags, error, where) || !ReadStrings(j, "Dependencies", bundle.Dependencies, error, where))
        return false;
    // Optional, so a bundle may exist only as a dependency of others; once an asset is listed, all
    // three of its texts are required.
    if (j.contains("Assets")) {
        const json& assets = j["Assets"];
        if (!assets.is_array()) return error = where + ": 'Assets' must be an array", false;
        for (const json& a : assets) {
            PackageAsset asset;
            if (!a.is_object() || !a.contains("Location") || !a["Location"].is_string() || !a.contains("AssetName") ||
                !a["AssetName"].is_string() || !a.contains("Kind") || !a["Kind"].is_string())
                return error = where + ": every asset needs a 'Location', an 'AssetName' and a 'Kind' text", false;
            asset.Location = a["Location"].get<std::string>();
            asset.AssetName = a["AssetName"].get<std::string>();
            auto kind = engine::AssetKindFromName(a["Kind"].get<std::string>());
            if (!kind) return error = where + ": asset '" + asset.Location + "' has the unknown kind '" + a["Kind"].get<std::string>() + "'", false;
            asset.Kind = *kind;
            bundle.Assets.push_back(std::move(asset));
        }
    }
    return true;
}

} // namespace

// The text becomes part of the manifest's file name, so separators must not get in. "." and ".."
// consist of allowed characters and need their own test.
bool PackageManifest::IsValidVersionText(std::string_view version) {
    return !version.empty() && version.size() <= 64 && version != "." && version != ".." &&
           std::all_of(version.begin(), version.end(), [](unsigned char c) {
               // The lambda takes unsigned char because isalnum is undefined for negative values,
               // which a plain char above 0x7F can have.
               return std::isalnum(c) || c == '.' || c == '_' || c == '-';
           });
}

// The length limit counts bytes, not characters. Bytes from 0x80 up pass, so UTF-8 names are
// accepted, while control characters are not.
bool PackageManifest::IsValidFileName(std::string_view fileName) {
    return !fileName.empty() && fileName.size() <= 255 && fileName != "." && fileName != ".." &&
           fileName.find_first_of("/\\:") == std::string_view::npos &&
           std::none_of(fileName.begin(), fileName.end(), [](unsigned char c) { return c < 0x20; });
}

std::shared_ptr<const PackageManifest> PackageManifest::FromJson(std::string_view text, std::string& error,
                                                                 std::string_view expectedPackage,
                                                                 std::string_view expectedVersion) {
    // Checked on the raw text, so an overly deep document is refused before the parser builds
    // anything from it.
    if (!engine::JsonTextDepthWithin(text))
        return error = "the manifest nests deeper than " + std::to_string(engine::MaxJsonDepth) + " levels", nullptr;
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("the manifest is not valid JSON (") + e.what() + ")";
        return nullptr;
    }
    if (!j.is_object()) return error = "the manifest is not a JSON object", nullptr;
    // Signed and unsigned integers both pass the type test; 1.0 does not, since it is parsed as a
    // floating-point number.
    if (!j.contains("FileVersion") || !j["FileVersion"].is_number_integer() ||
        j["FileVersion"].get<std::int64_t>() != FileVersion)
        return error = "the manifest's 'FileVersion' is not " + std::to_string(FileVersion), nullptr;
    if (!j.contains("PackageName") || !j["PackageName"].is_string() || !j.contains("PackageVersion") ||
        !j["PackageVersion"].is_string())
        return error = "the manifest needs a 'PackageName' and a 'PackageVersion' text", nullptr;
    std::string packageName = j["PackageName"].get<std::string>();
    std::string packageVersion = j["PackageVersion"].get<std::string>();
    if (!expectedPackage.empty() && packageName != expectedPackage)
        return error = "the manifest is of package '" + packageName + "', not '" + std::string(expectedPackage) + "'", nullptr;
    if (!expectedVersion.empty() && packageVersion != expectedVersion)
        return error = "the manifest is of version '" + packageVersion + "', not '" + std::string(expectedVersion) + "'", nullptr;
    if (!j.contains("Bundles") || !j["Bundles"].is_array()) return error = "the manifest's 'Bundles' must be an array", nullptr;
    std::vector<PackageBundle> bundles;
    // The first bad bundle rejects the whole manifest, so callers do not get a partial list.
    for (std::size_t i = 0; i < j["Bundles"].size(); ++i) {
        PackageBundle bundle;
        if (!ReadBundle(j["Bundles"][i], i, bundle, error)) return nullptr;
        bundles.push_back(std::move(bundle));
    }
    return Create(std::move(packageName), std::move(packageVersion), std::move(bundles), error);
}

std::shared_ptr<const PackageManifest> PackageManifest::Create(std::string packageName, std::string packageVersion,
                                                               std::vector<PackageBundle> bundles, std::string& error) {
    if (packageName.empty()) return error = "the manifest has no package name", nullptr;
    if (!IsValidVersionText(packageVersion))
        return error = "the manifest's version '" + packageVersion + "' is not a valid version text", nullptr;
    // The constructor is private, which std::make_shared cannot reach. The object stays writable
    // until BuildIndex is through and leaves as a pointer to const.
    std::shared_ptr<PackageManifest> manifest(new PackageManifest());
    manifest->m_packageName = std::move(packageName);
    manifest->m_packageVersion = std::move(packageVersion);
    manifest->m_bundles = std::move(bundles);
    if (!manifest->BuildIndex(error)) return nullptr;
    return manifest;
}

// Needs two passes: all bundle names must be indexed before dependencies are checked, so a bundle
// may depend on one listed after it. Only direct self-dependence is refused; a longer loop such as
// a to b to a passes, and AllDependencies copes with it.
bool PackageManifest::BuildIndex(std::string& error) {
    std::set<std::string> fileNames;
    for (std::size_t i = 0; i < m_bundles.size(); ++i) {
        const PackageBundle& b = m_bundles[i];
        if (b.BundleName.empty()) return error = "a bundle has an empty name", false;
        if (!m_bundleIndex.emplace(b.BundleName, i).second) return error = "bundle '" + b.BundleName + "' is listed twice", false;
        if (!IsValidFileName(b.FileName))
            return error = "bundle '" + b.BundleName + "' has the unusable file name '" + b.FileName + "'", false;
        if (!fileNames.insert(b.FileName).second)
            return error = "bundle '" + b.BundleName + "' shares the file name '" + b.FileName + "'", false;
    }
    for (std::size_t i = 0; i < m_bundles.size(); ++i) {
        const PackageBundle& b = m_bundles[i];
        for (const std::string& d : b.Dependencies) {
            if (d == b.BundleName) return error = "bundle '" + b.BundleName + "' depends on itself", false;
            if (!m_bundleIndex.contains(d)) return error = "bundle '" + b.BundleName + "' depends on the unknown bundle '" + d + "'", false;
        }
        for (std::size_t a = 0; a < b.Assets.size(); ++a) {
            // The index key is lower case, so "UI/Icon.png" and "ui/icon.png" count as the same
            // location, even when they sit in different bundles.
            const std::string location = engine::AsciiText::Lower(b.Assets[a].Location);
            if (location.empty()) return error = "bundle '" + b.BundleName + "' lists an asset without a location", false;
            if (!m_locationIndex.emplace(location, std::make_pair(i, a)).second)
                return error = "the location '" + b.Assets[a].Location + "' is listed twice", false;
            // Sharing a stem is no error: "ui/icon.png" and "ui/icon.json" both land under
            // "ui/icon", and FindLocation declines to choose between them.
            m_stemIndex[Stem(location)].emplace_back(i, a);
        }
    }
    return true;
}

// Writes each field FromJson reads, with empty lists as empty arrays. This JSON type sorts object
// keys, so "Assets" comes out before "BundleName" whatever the order here. dump throws when a text
// is not valid UTF-8.
std::string PackageManifest::ToJson() const {
    json bundles = json::array();
    for (const PackageBundle& b : m_bundles) {
        json assets = json::array();
        for (const PackageAsset& a : b.Assets)
            assets.push_back({{"Location", a.Location}, {"AssetName", a.AssetName}, {"Kind", std::string(engine::AssetKindName(a.Kind))}});
        bundles.push_back({{"BundleName", b.BundleName},
                           {"FileName", b.FileName},
                           {"FileHash", b.FileHash},
                           {"FileSize", b.FileSize},
                           {"ReadMethod", std::string(BundleReadMethodName(b.ReadMethod))},
                           {"Tags", b.Tags},
                           {"Dependencies", b.Dependencies},
                           {"Assets", assets}});
    }
    json j = {{"FileVersion", FileVersion}, {"PackageName", m_packageName}, {"PackageVersion", m_packageVersion}, {"Bundles", bundles}};
    return j.dump(2);
}

const PackageBundle* PackageManifest::FindBundle(std::string_view bundleName) const {
    // The maps use std::less<>, so a string_view is looked up without building a string. Unlike
    // locations, bundle names must match in letter case.
    auto it = m_bundleIndex.find(bundleName);
    return it == m_bundleIndex.end() ? nullptr : &m_bundles[it->second];
}

// Tries the full location first, then the stem index. With only "ui/icon.png" listed, "UI/Icon"
// finds it through its stem, but "ui/icon.jpg" finds nothing because the request itself is not
// stripped. An asset whose listed location has no extension wins by the exact match, even if
// others share its stem.
PackageManifest::Found PackageManifest::FindLocation(std::string_view location) const {
    const std::string key = engine::AsciiText::Lower(location);
    if (auto it = m_locationIndex.find(key); it != m_locationIndex.end())
        return {&m_bundles[it->second.first], &m_bundles[it->second.first].Assets[it->second.second]};
    if (auto it = m_stemIndex.find(key); it != m_stemIndex.end() && it->second.size() == 1) {
        const auto [bi, ai] = it->second.front();
        return {&m_bundles[bi], &m_bundles[bi].Assets[ai]};
    }
    return {};
}

// Walks breadth first, which gives the nearest-first order: if a needs b and c, and b needs d, the
// answer for a is b, c, d.
std::vector<const PackageBundle*> PackageManifest::AllDependencies(const PackageBundle& bundle) const {
    std::vector<const PackageBundle*> out;
    // Seeding with the bundle's own name keeps it out of the result and, with the insert test
    // below, ends dependency loops. The views point at names stored in the bundles, so no text is
    // copied.
    std::set<std::string_view> seen{bundle.BundleName};
    std::deque<const PackageBundle*> queue{&bundle};
    while (!queue.empty()) {
        const PackageBundle* b = queue.front();
        queue.pop_front();
        for (const std::string& d : b->Dependencies) {
            const PackageBundle* dep = FindBundle(d);
            // Names are marked when queued, not when visited, so a bundle needed by two others is
            // added once.
            if (!dep || !seen.insert(dep->BundleName).second) continue;
            out.push_back(dep);
            queue.push_back(dep);
        }
    }
    return out;
}

} // namespace platform::bundlepkg
