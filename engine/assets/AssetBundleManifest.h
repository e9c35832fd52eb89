#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every bundle of a build with its direct dependencies and variant, stored as the asset
/// "AssetBundleManifest" of the manifest bundle.
class AssetBundleManifest final : public Asset {
    ENGINE_TYPE("engine.AssetBundleManifest")

public:
    static constexpr AssetKind StaticKind = AssetKind::AssetBundleManifest;
    /// One bundle's row.
    struct Entry {
        std::vector<std::string> dependencies;  ///< bundles it needs directly
        std::string variant;                    ///< empty when the bundle has no variant
    };

    explicit AssetBundleManifest(std::string name = "AssetBundleManifest") : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// Adds or replaces a bundle's row.
    void AddBundle(std::string bundleName, std::vector<std::string> dependencies = {}, std::string variant = {});

    /// Names of all bundles, sorted.
    std::vector<std::string> GetAllAssetBundles() const;
    /// Names of the bundles that have a variant, sorted.
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    /// The variant of a bundle; empty when it has none or is unknown.
    std::string GetVariant(std::string_view bundleName) const;
    /// The bundles `bundleName` needs directly, as stored; empty for unknown names.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    /// Direct and indirect dependencies, nearest first, each once (cycles are cut; the bundle
    /// itself is never listed).
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;

    /// Every row by bundle name, for writers.
    const std::map<std::string, Entry, std::less<>>& Entries() const { return m_entries; }

private:
    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace engine
