#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/TaskBase.h"
#include "framework/net/transfer/DownloadTaskStatus.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GameFramework {

/// One queued download of the download manager. Serial ids count per process from 1,
/// apart from those of web requests. Results travel through the manager's events, so the
/// result callback stays empty.
class DownloadTask : public TaskBase {
public:
    /// A new task with the next serial id.
    static std::shared_ptr<DownloadTask> Create(std::string downloadPath, std::string downloadUri, int priority,
                                                int flushSize, float timeout, std::int64_t maxBytes, Any userData);

    DownloadTaskStatus Status() const { return m_status; }
    void SetStatus(DownloadTaskStatus status) { m_status = status; }
    /// The local file the download ends in.
    const std::string& DownloadPath() const { return m_downloadPath; }
    const std::string& DownloadUri() const { return m_downloadUri; }
    /// Bytes written between two flushes of the temporary file.
    int FlushSize() const { return m_flushSize; }
    /// Seconds of unscaled time the whole download may take.
    float Timeout() const { return m_timeout; }
    /// Largest body accepted; a larger one fails the download. 0 means no limit.
    std::int64_t MaxBytes() const { return m_maxBytes; }
    const Any& UserData() const { return m_userData; }

    /// The local path.
    std::string Description() const override { return m_downloadPath; }
    void Clear() override;

private:
    DownloadTaskStatus m_status = DownloadTaskStatus::Todo;
    std::string m_downloadPath;
    std::string m_downloadUri;
    int m_flushSize = 0;
    float m_timeout = 0.0f;
    std::int64_t m_maxBytes = 0;
    Any m_userData;

    static inline int s_serial = 0;
};

} // namespace GameFramework
