#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameFramework {

/// The HTTP client of the account server. Until the network layer exists it only keeps the
/// queue of save-data uploads, so that what would be sent can be seen. Main thread.
class HttpManager {
public:
    /// The instance, created on first use.
    static HttpManager* Instance();

    /// Queues `text` for upload under `key`; a later text of the same key replaces the queued one.
    void QueueDataUpload(std::string_view key, std::string_view text);

    /// The text queued under `key`, or none.
    std::optional<std::string> QueuedUpload(std::string_view key) const;
    /// The queued uploads as (key, text), in order of first queueing.
    const std::vector<std::pair<std::string, std::string>>& QueuedUploads() const { return m_queue; }
    /// Whether an upload is scheduled (some text is queued and not yet sent).
    bool IsUploadPending() const { return !m_queue.empty(); }

    /// Empties the queue (tests, a new boot).
    void Reset();

private:
    HttpManager() = default;

    std::vector<std::pair<std::string, std::string>> m_queue;
};

} // namespace GameFramework
