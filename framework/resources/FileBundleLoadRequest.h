#pragma once

#include "framework/resources/BundleLoadRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AssetBundleCreateRequest;
}

namespace GameFramework {

/// Opens a bundle file from a byte offset through the engine's asynchronous open.
class FileBundleLoadRequest : public BundleLoadRequest {
public:
    /// Starts the open at once.
    FileBundleLoadRequest(std::string path, std::uint64_t offset);
    ~FileBundleLoadRequest() override;

    bool IsDone() override;
    bool IsError() override { return false; }
    float Progress() override;

    const std::string& Path() const { return m_path; }
    std::uint64_t Offset() const { return m_offset; }

private:
    /// The reason for ErrorText: the file missing, a folder, or its bytes no bundle.
    std::string WhyNoBundle() const;

    std::string m_path;
    std::uint64_t m_offset = 0;
    std::shared_ptr<engine::AssetBundleCreateRequest> m_request;
};

} // namespace GameFramework
