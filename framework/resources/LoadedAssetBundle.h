#pragma once

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace GameFramework {

/// One opened bundle in the asset-bundle manager's registry, with its reference count and
/// unload countdown. The manager owns it; others may keep the shared handle, which stays
/// readable after the bundle is unloaded (the engine bundle then reads as unloaded).
class LoadedAssetBundle {
public:
    /// `m_retrieveStartTime` while the record is not counting down.
    static constexpr float NotCounting = 2147483648.0f;

    LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> assetBundle, std::string assetBundleName)
        : m_AssetBundle(std::move(assetBundle)), m_assetBundleName(std::move(assetBundleName)) {}

    std::shared_ptr<engine::AssetBundle> m_AssetBundle;  ///< the opened engine bundle
    int m_ReferencedCount = 1;                           ///< references held; 1 at creation
    std::string m_assetBundleName;                       ///< logical name
    float m_retrieveStartTime = NotCounting;             ///< seconds left as an unload candidate
    float m_SpawnTime = 0.0f;                            ///< real seconds since start-up when opened
};

} // namespace GameFramework
