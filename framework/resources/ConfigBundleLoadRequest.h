#pragma once

#include "framework/resources/BundleLoadRequest.h"

#include <memory>
#include <string>

namespace engine {
class WebRequest;
class WebRequestAsyncOperation;
class AssetBundleCreateRequest;
} // namespace engine

namespace GameFramework {

/// Fetches a whole enciphered configuration bundle, deciphers it with XXTEA and opens it from
/// memory. The key is the seed, or CipherKeys::ConfigBundleKey when the seed is empty.
class ConfigBundleLoadRequest : public BundleLoadRequest {
public:
    /// Sends the GET at once (needs a running player).
    ConfigBundleLoadRequest(std::string url, std::string seed);
    ~ConfigBundleLoadRequest() override;

    /// True at once on a network or HTTP error; once the body is in, deciphers and opens it. A
    /// body that does not decipher or open ends the request without a bundle (ErrorText says why).
    bool IsDone() override;
    bool IsError() override;
    float Progress() override;

    const std::string& Url() const { return m_url; }

private:
    std::string m_url;
    std::string m_seed;
    std::shared_ptr<engine::WebRequest> m_request;
    std::shared_ptr<engine::WebRequestAsyncOperation> m_operation;
    bool m_finished = false;
};

} // namespace GameFramework
