#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AssetBundle;
class WebRequest;
class WebRequestAsyncOperation;

/// A web request whose result is an opened bundle: the body is fetched like any WebRequest
/// (same addresses and errors) and opened from memory on the main thread once complete.
class WebBundleDownload {
public:
    /// A new, unsent download of `url`.
    static std::shared_ptr<WebBundleDownload> Get(std::string url);

    /// Starts the transfer; main thread of a running Player, once.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    bool IsDone() const;
    /// No usable answer (refused, missing file, time-out, bad address).
    bool IsNetworkError() const;
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const;
    /// Empty on success; the transfer's error text, or why the body is no bundle.
    std::string GetError() const;
    /// 0..1.
    float GetDownloadProgress() const;
    /// The bundle once done and successful; null while downloading, after an error and when the
    /// body is no bundle (opened once, on the first call after completion).
    std::shared_ptr<AssetBundle> GetAssetBundle();

    const std::string& GetUrl() const { return m_url; }

private:
    explicit WebBundleDownload(std::string url);

    std::string m_url;
    std::shared_ptr<WebRequest> m_request;
    std::shared_ptr<AssetBundle> m_bundle;
    bool m_opened = false;
    bool m_notABundle = false;
};

} // namespace engine
