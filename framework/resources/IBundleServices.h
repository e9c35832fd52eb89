#pragma once

#include "framework/resources/BundleAssetInfo.h"
#include "framework/resources/RawAssetInfo.h"

#include <string_view>

namespace GameFramework {

/// Answers, for a logical name, where a bundle or raw file lives. Main thread.
class IBundleServices {
public:
    virtual ~IBundleServices() = default;

    /// Whether the local copy of the bundle is intact.
    virtual bool CheckContentIntegrity(std::string_view bundleName) = 0;
    /// The bundle's record; a name missing from the index gives a warning and a record with an
    /// empty local path.
    virtual BundleAssetInfo GetAssetBundleInfo(std::string_view bundleName) = 0;
    /// The raw file's record; a missing name gives a warning and the short record.
    virtual RawAssetInfo GetRawAssetInfo(std::string_view assetName) = 0;
    /// Whether the bundle can be read without a download.
    virtual bool CheckHaveLocalAsset(std::string_view bundleName) = 0;
};

} // namespace GameFramework
