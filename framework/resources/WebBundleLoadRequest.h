#pragma once

#include "framework/resources/BundleLoadRequest.h"

#include <memory>
#include <string>

namespace engine {
class WebBundleDownload;
}

namespace GameFramework {

/// Opens a bundle through the engine's web bundle download (the web resource mode).
class WebBundleLoadRequest : public BundleLoadRequest {
public:
    /// Starts the download at once (needs a running player).
    explicit WebBundleLoadRequest(std::string url);
    ~WebBundleLoadRequest() override;

    bool IsDone() override;
    bool IsError() override;
    float Progress() override;

    const std::string& Url() const { return m_url; }

private:
    std::string m_url;
    std::shared_ptr<engine::WebBundleDownload> m_download;
};

} // namespace GameFramework
