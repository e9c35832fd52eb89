#pragma once

#include "framework/kernel/GPAssetPackType.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/PatchManifest.h"

#include <string>
#include <string_view>

namespace GameFramework {

/// Bundle services over the index of a platform asset pack: every listed file lies at the
/// pack's root + "/" + its file name. The platform fetches pack content itself, so every bundle
/// counts as local; only InstallTime packs count as inside the app.
class AssetPackBundleServices : public IBundleServices {
public:
    /// Parses `indexText`; `packRootPath` is the pack's folder without a final "/".
    AssetPackBundleServices(std::string_view indexText, std::string_view packRootPath, GPAssetPackType packType);

    /// The parsed index.
    const PatchManifest& Manifest() const { return m_manifest; }
    /// The pack's root with its final "/".
    const std::string& Root() const { return m_root; }

    bool CheckContentIntegrity(std::string_view bundleName) override;
    BundleAssetInfo GetAssetBundleInfo(std::string_view bundleName) override;
    RawAssetInfo GetRawAssetInfo(std::string_view assetName) override;
    bool CheckHaveLocalAsset(std::string_view bundleName) override;

private:
    const PatchElement* Find(std::string_view name) const;

    PatchManifest m_manifest;
    std::string m_root;
    GPAssetPackType m_packType;
};

} // namespace GameFramework
