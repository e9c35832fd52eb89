#pragma once

#include "engine/core/Behaviour.h"
#include "framework/kernel/Any.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The process-wide download manager, a component on the scene object "DownloadManager" kept
/// across scene loads. For now it only keeps the queue of requested downloads in memory (task
/// id, target path, address, priority, user data); nothing is transferred yet. Main thread.
class DownloadManager : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.DownloadManager")

public:
    /// Name of the manager's scene object.
    static constexpr std::string_view ObjectName = "DownloadManager";

    /// One queued download.
    struct DownloadTask {
        int SerialId = 0;          ///< answered by AddDownload; unique for the process
        std::string DownloadPath;  ///< local file the download goes to
        std::string DownloadUri;   ///< address downloaded from
        int Priority = 0;          ///< higher goes first
        Any UserData;              ///< caller's value, handed back with the task
    };

    /// The live manager; finds or creates its scene object and component (needs a running player).
    static DownloadManager* Instance();

    /// Queues the download of `downloadUri` into `downloadPath` and answers the task's serial id.
    /// An empty path throws GameFrameworkException "Download path is invalid.", an empty
    /// address "Download uri is invalid.".
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority, Any userData);
    /// The serial id of the task queued for `downloadUri`, or -1.
    int HaveDownTask(const std::string& downloadUri) const;
    /// Whether a task with that serial id is queued.
    bool HaveDownTask(int serialId) const;
    /// Changes the priority of the queued task `serialId`; an unknown id changes nothing.
    void ChangeDownTaskPriority(int serialId, int priority);

    /// The queued tasks, in order of queueing.
    const std::vector<DownloadTask>& Tasks() const { return m_tasks; }

protected:
    void Awake() override;

private:
    const DownloadTask* Find(int serialId) const;

    std::vector<DownloadTask> m_tasks;
    static inline int s_nextSerialId = 1;
    static inline engine::Ref<DownloadManager> s_instance;
};

} // namespace GameFramework
