#pragma once

#include "engine/assets/Asset.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

/// An asynchronous asset load from a bundle; done on a later frame with the asset or null.
class AssetBundleRequest : public AsyncOperation {
public:
    /// The loaded asset once done; null while loading, after a failure and once destroyed.
    Asset* GetAsset() const { return m_asset.Get(); }
    /// GetAsset when it is a T, else null.
    template <class T>
    T* GetAssetAs() const {
        Asset* a = GetAsset();
        return a && a->Kind() == T::StaticKind ? static_cast<T*>(a) : nullptr;
    }

private:
    friend class AssetBundle;
    Ref<Asset> m_asset;
};

} // namespace engine
