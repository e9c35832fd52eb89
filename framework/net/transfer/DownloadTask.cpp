#include "framework/net/transfer/DownloadTask.h"

#include <utility>

namespace GameFramework {

std::shared_ptr<DownloadTask> DownloadTask::Create(std::string downloadPath, std::string downloadUri, int priority, int flushSize,
                                                   float timeout, std::int64_t maxBytes, Any userData) {
    auto task = std::make_shared<DownloadTask>();
    task->Init(++s_serial, priority, nullptr);
    task->m_downloadPath = std::move(downloadPath);
    task->m_downloadUri = std::move(downloadUri);
    task->m_flushSize = flushSize;
    task->m_timeout = timeout;
    task->m_maxBytes = maxBytes;
    task->m_userData = std::move(userData);
    return task;
}

void DownloadTask::Clear() {
    TaskBase::Clear();
    m_status = DownloadTaskStatus::Todo;
    m_downloadPath.clear();
    m_downloadUri.clear();
    m_flushSize = 0;
    m_timeout = 0.0f;
    m_maxBytes = 0;
    m_userData = Any();
}

} // namespace GameFramework
