#pragma once

#include "engine/routine/AsyncOperation.h"

#include <memory>

namespace engine {

class AssetBundle;

/// An asynchronous bundle open; done on a later frame with the bundle, or null on failure.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    /// The opened bundle once done; null while loading and after a failure.
    std::shared_ptr<AssetBundle> GetAssetBundle() const { return m_bundle; }

private:
    friend class AssetBundle;
    std::shared_ptr<AssetBundle> m_bundle;
};

} // namespace engine
