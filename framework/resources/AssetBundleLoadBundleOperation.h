#pragma once

#include "framework/resources/AssetBundleLoadOperation.h"
#include "framework/resources/LoadedAssetBundle.h"

#include <memory>

namespace GameFramework {

/// An operation that ends with an opened bundle.
class AssetBundleLoadBundleOperation : public AssetBundleLoadOperation {
public:
    /// The opened bundle once done; none before and after a failure.
    virtual std::shared_ptr<LoadedAssetBundle> GetAssetBundle() = 0;
};

} // namespace GameFramework
