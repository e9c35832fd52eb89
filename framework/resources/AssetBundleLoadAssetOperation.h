#pragma once

#include "engine/assets/Asset.h"
#include "framework/resources/AssetBundleLoadOperation.h"

#include <type_traits>

namespace GameFramework {

/// An operation that ends with one asset of a bundle.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// The loaded asset once done; none before, after a failure and once it is destroyed.
    virtual engine::Asset* GetLoadedAsset() = 0;

    /// The loaded asset when it is a T, else none (T = engine::Asset takes any kind).
    template <class T>
    T* GetAsset() {
        engine::Asset* asset = GetLoadedAsset();
        if constexpr (std::is_same_v<T, engine::Asset>) {
            return asset;
        } else {
            return asset && asset->Kind() == T::StaticKind ? static_cast<T*>(asset) : nullptr;
        }
    }
};

} // namespace GameFramework
