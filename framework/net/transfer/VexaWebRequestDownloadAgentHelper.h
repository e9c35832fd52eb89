#pragma once

#include "framework/net/transfer/DownloadAgentHelperBase.h"
#include "framework/net/transfer/EventSubscribers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace GameFramework {

/// The download helper over the engine's web requests: the body streams in slices of at most
/// 4096 bytes to the receivers on the main thread, never kept whole; polled every frame for the
/// end. Needs receivers on all four events before it sends anything.
class VexaWebRequestDownloadAgentHelper : public DownloadAgentHelperBase {
    ENGINE_TYPE("GameFramework.VexaWebRequestDownloadAgentHelper")

public:
    /// Size of the receive buffer handed to the engine's streaming receiver.
    static constexpr std::size_t ReceiveBufferSize = 4096;

    int AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler h) override { return m_updateBytes.Add(std::move(h)); }
    void RemoveDownloadAgentHelperUpdateBytes(int id) override { m_updateBytes.Remove(id); }
    int AddDownloadAgentHelperUpdateLength(UpdateLengthHandler h) override { return m_updateLength.Add(std::move(h)); }
    void RemoveDownloadAgentHelperUpdateLength(int id) override { m_updateLength.Remove(id); }
    int AddDownloadAgentHelperComplete(CompleteHandler h) override { return m_complete.Add(std::move(h)); }
    void RemoveDownloadAgentHelperComplete(int id) override { m_complete.Remove(id); }
    int AddDownloadAgentHelperError(ErrorHandler h) override { return m_error.Add(std::move(h)); }
    void RemoveDownloadAgentHelperError(int id) override { m_error.Remove(id); }
    void Download(const std::string& downloadUri, const Any& userData) override;
    void Download(const std::string& downloadUri, std::int64_t fromPosition, const Any& userData) override;
    void Download(const std::string& downloadUri, std::int64_t fromPosition, std::int64_t toPosition, const Any& userData) override;
    void Reset() override;
    void Shutdown() override;
    void SetDownloadLimits(float timeoutSeconds, std::int64_t maxBytes) override {
        m_timeoutSeconds = timeoutSeconds;
        m_maxBytes = maxBytes;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool HasAllReceivers() const;
    void Send(const std::string& downloadUri, const std::string& range);
    void Receive(const std::uint8_t* data, std::size_t length);

    std::shared_ptr<engine::WebRequest> m_request;
    std::vector<std::uint8_t> m_buffer;
    std::int64_t m_received = 0;
    float m_timeoutSeconds = 0.0f;
    std::int64_t m_maxBytes = 0;
    bool m_disposed = false;
    EventSubscribers<IDownloadAgentHelper&, DownloadAgentHelperUpdateBytesEventArgs&> m_updateBytes;
    EventSubscribers<IDownloadAgentHelper&, DownloadAgentHelperUpdateLengthEventArgs&> m_updateLength;
    EventSubscribers<IDownloadAgentHelper&, DownloadAgentHelperCompleteEventArgs&> m_complete;
    EventSubscribers<IDownloadAgentHelper&, DownloadAgentHelperErrorEventArgs&> m_error;
};

} // namespace GameFramework
