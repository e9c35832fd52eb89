#pragma once

#include "engine/routine/Waits.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace GameFramework {

/// Base of the asset-bundle manager's requests for one bundle. Polled once per frame by the
/// manager; also a frame-stepped wait (`co_await *request`) that waits while IsDone is false.
class BundleLoadRequest : public engine::CustomYieldInstruction {
public:
    ~BundleLoadRequest() override = default;

    /// True once the request has ended; takes the opened bundle into m_assetBundle (none on failure).
    virtual bool IsDone() = 0;
    /// The request ended with a network or HTTP error.
    virtual bool IsError() = 0;
    /// 0..1.
    virtual float Progress() = 0;

    /// Why the request ended without a bundle, when it knows; empty otherwise.
    const std::string& ErrorText() const { return m_errorText; }

    bool KeepWaiting() const override { return !const_cast<BundleLoadRequest*>(this)->IsDone(); }

    /// The opened bundle once done; none before and after a failure.
    std::shared_ptr<engine::AssetBundle> m_assetBundle;

protected:
    std::string m_errorText;
};

} // namespace GameFramework
