#pragma once

#include "framework/resources/IBundleServices.h"
#include "framework/resources/PatchManifest.h"

#include <optional>
#include <string_view>

namespace GameFramework {

/// Bundle services over the index shipped in the app's streaming assets: every listed bundle
/// lies at AppSetting::ABStreamingAssetsPath() + its file name, inside the app.
class StreamingBundleServices : public IBundleServices {
public:
    /// Services without an index; every lookup misses until an index is read.
    StreamingBundleServices() = default;

    /// Parses `indexText` and uses it from now on.
    void ReadStreamingPatchManifest(std::string_view indexText);
    /// The index in use, or null before ReadStreamingPatchManifest.
    const PatchManifest* Manifest() const { return m_manifest ? &*m_manifest : nullptr; }

    bool CheckContentIntegrity(std::string_view bundleName) override;
    BundleAssetInfo GetAssetBundleInfo(std::string_view bundleName) override;
    RawAssetInfo GetRawAssetInfo(std::string_view assetName) override;
    /// An index was read and lists the bundle.
    bool CheckHaveLocalAsset(std::string_view bundleName) override;

private:
    const PatchElement* Find(std::string_view name) const;

    std::optional<PatchManifest> m_manifest;
};

} // namespace GameFramework
