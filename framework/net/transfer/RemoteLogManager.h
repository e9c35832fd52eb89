#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "framework/kernel/Message.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The remote log collector client, a component on the scene object "RemoteLogManager" kept
/// across scene loads. It copies the engine's log lines (from any thread, while show-log is on)
/// into batches and POSTs one batch per second of game time as JSON over HTTPS to the
/// collector's "/api/logs/collect"; refused batches wait in a retry queue, and sending switches
/// itself off when the collector keeps refusing after that queue filled up. Lines that may hold
/// secrets, user data or device identifiers are withheld (RemoteLogFilter). Nothing is sent
/// until the collector's address is set. Main thread, except the capture.
class RemoteLogManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.RemoteLogManager")

public:
    static constexpr std::string_view ObjectName = "RemoteLogManager";
    /// Path of the collector's endpoint, after its address.
    static constexpr std::string_view CollectPath = "/api/logs/collect";
    /// Lines one batch holds at most; later lines are dropped until the next batch is taken.
    static constexpr std::size_t MaxPendingLines = 50;
    /// Uploads in flight beyond which no batch starts (so at most one more runs): the retry
    /// store can overflow only when more bodies circulate than it holds.
    static constexpr int MaxInFlight = 20;
    /// Refused bodies kept for a retry.
    static constexpr std::size_t MaxRetryBodies = 20;
    /// Game seconds the collector is given to accept a batch once the retry queue overflowed.
    static constexpr float DisableDelay = 30.0f;
    /// Largest answer read from the collector.
    static constexpr std::uint64_t MaxReplyBytes = 64 * 1024;

    /// The live collector client; finds or creates its scene object and component.
    static RemoteLogManager* Instance();

    /// Sending is on (set once the device id is known, cleared by the self-disable).
    bool IsActive = false;

    // Settings
    /// The collector's address, "https://host[:port]"; empty (the default) sends nothing. An
    /// address that is not https is refused with an error line and changes nothing.
    const std::string& CollectorUrl() const { return m_collectorUrl; }
    void SetCollectorUrl(const std::string& url);
    /// PEM file of the certificate authorities the collector is verified against; empty: the system's.
    const std::string& CertificateAuthorityFile() const { return m_caFile; }
    void SetCertificateAuthorityFile(std::string path) { m_caFile = std::move(path); }
    /// Unscaled seconds one upload may take; a timed-out batch is refused. 30 by default.
    float Timeout() const { return m_timeout; }
    void SetTimeout(float seconds) { m_timeout = seconds; }

    // State
    int InFlightCount() const { return m_inFlight; }
    std::size_t RetryCount() const { return m_retry.size(); }
    std::size_t PendingLineCount() const;
    /// Whether the retry queue overflowed and no batch was accepted since.
    bool IsFailureLatched() const { return m_latch; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Any thread, under the console's lock: copies one line into the pending list.
    void Capture(const std::string& text, engine::LogType type);
    bool Activate();
    void SendStep();
    void FailureCheck();
    std::string BuildBody(const std::vector<MsgLogData>& lines) const;
    engine::Routine Upload(std::string body);
    void OnRefused(std::string body);

    // Read once at creation
    std::string m_appVersion;
    std::string m_packageName;
    std::string m_zelId;

    // Shared with the capture, under m_lock
    mutable std::mutex m_lock;
    std::string m_deviceId;
    std::vector<MsgLogData> m_pending;
    int m_sequence = 0;
    std::string m_lineBuilder;

    // Main thread
    bool m_activated = false;
    std::deque<std::string> m_retry;
    int m_inFlight = 0;
    double m_nextSendTime = 0.0;
    float m_sendInterval = 1.0f;
    bool m_latch = false;
    double m_disableDeadline = 0.0;
    std::string m_collectorUrl;
    std::string m_caFile;
    float m_timeout = 30.0f;
    int m_listenerId = 0;

    static inline engine::Ref<RemoteLogManager> s_instance;
};

} // namespace GameFramework
