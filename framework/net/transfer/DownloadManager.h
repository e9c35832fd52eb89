#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/TaskInfo.h"
#include "framework/kernel/TaskPool.h"
#include "framework/net/transfer/DownloadCounter.h"
#include "framework/net/transfer/DownloadTask.h"
#include "framework/net/transfer/EventSubscribers.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

class DownloadAgent;
class DownloadAgentHelperBase;
class DownloadStartEventArgs;
class DownloadUpdateEventArgs;
class DownloadSuccessEventArgs;
class DownloadFailureEventArgs;

/// The process-wide download manager, a component on the scene object "DownloadManager" kept
/// across scene loads. Downloads are queued by priority and run on up to 20 agents; each one is
/// written to "<path>.download" and moved to its path only when complete. Results reach the
/// four events; the file at the path is the result. Main thread.
class DownloadManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.DownloadManager")

public:
    template <class E>
    using Event = EventSubscribers<DownloadManager&, E&>;

    static constexpr std::string_view ObjectName = "DownloadManager";
    /// Largest body accepted by default: what the records' lengths can count.
    static constexpr std::int64_t DefaultMaxDownloadBytes = std::numeric_limits<std::int32_t>::max();

    /// The live manager; finds or creates its scene object and component (needs a running player).
    static DownloadManager* Instance();
    /// Removes every download, shuts every agent down and destroys the manager's scene object.
    void Shutdown();

    // Queueing: each answers the new task's serial id. An empty path throws
    // GameFrameworkException "Download path is invalid.", an empty address "Download uri is invalid.".
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority);
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, Any userData);
    /// Adds an agent running on `helper`.
    void AddDownloadAgentHelper(DownloadAgentHelperBase* helper);

    // Tasks
    /// Whether a running or waiting task has that id.
    bool HaveDownTask(int serialId) const;
    /// The id of the first unfinished task queued for `downloadUri`, or -1 (also once that task
    /// was removed, so the address can be queued again).
    int HaveDownTask(const std::string& downloadUri) const;
    /// Re-queues a waiting task at `priority`; running tasks stay as they are.
    void ChangeDownTaskPriority(int serialId, int priority);
    bool RemoveDownload(int serialId);
    void RemoveAllDownloads();
    std::vector<TaskInfo> GetAllDownloadInfos() const;

    // Events (the record is cleared when the receivers return)
    Event<DownloadStartEventArgs>& DownloadStart() { return m_downloadStart; }
    Event<DownloadUpdateEventArgs>& DownloadUpdate() { return m_downloadUpdate; }
    Event<DownloadSuccessEventArgs>& DownloadSuccess() { return m_downloadSuccess; }
    Event<DownloadFailureEventArgs>& DownloadFailure() { return m_downloadFailure; }

    // Settings (applying to downloads queued afterwards) and counts
    /// While paused no waiting download starts and running ones stop counting time.
    bool Paused() const;
    void SetPaused(bool paused);
    /// Bytes between two flushes of a temporary file; 1 MiB by default.
    int FlushSize() const { return m_flushSize; }
    void SetFlushSize(int bytes) { m_flushSize = bytes; }
    /// Seconds of unscaled time a whole download may take; 300 by default.
    float Timeout() const { return m_timeout; }
    void SetTimeout(float seconds) { m_timeout = seconds; }
    /// Largest body; a larger one fails its download. 0 means no limit.
    std::int64_t MaxDownloadBytes() const { return m_maxDownloadBytes; }
    void SetMaxDownloadBytes(std::int64_t bytes) { m_maxDownloadBytes = bytes; }
    /// Bytes per second over the last 10 seconds.
    float CurrentSpeed() const { return m_counter ? m_counter->CurrentSpeed() : 0.0f; }
    int FreeAgentCount() const;
    int WorkingAgentCount() const;
    int WaitingTaskCount() const;
    int TotalAgentCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAgentStart(DownloadAgent& agent);
    void OnAgentUpdate(DownloadAgent& agent, int deltaLength);
    void OnAgentSuccess(DownloadAgent& agent, std::int64_t length);
    void OnAgentFailure(DownloadAgent& agent, const std::string& errorMessage);

    std::unique_ptr<TaskPool<DownloadTask>> m_pool;
    std::optional<DownloadCounter> m_counter;
    /// Address to the serial id of the first unfinished task queued for it.
    mutable std::map<std::string, int> m_uriMap;
    int m_flushSize = 1048576;
    float m_timeout = 300.0f;
    std::int64_t m_maxDownloadBytes = DefaultMaxDownloadBytes;
    bool m_shutDown = false;
    Event<DownloadStartEventArgs> m_downloadStart;
    Event<DownloadUpdateEventArgs> m_downloadUpdate;
    Event<DownloadSuccessEventArgs> m_downloadSuccess;
    Event<DownloadFailureEventArgs> m_downloadFailure;

    static inline engine::Ref<DownloadManager> s_instance;
};

} // namespace GameFramework
