#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/ITaskAgent.h"
#include "framework/net/transfer/DownloadAgentHelperBase.h"
#include "framework/net/transfer/DownloadTask.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

/// Runs download tasks one at a time: the body goes into "<path>.download", flushed every
/// `FlushSize` bytes, and the file is moved to the path only once the whole body arrived and
/// its length checks out. Each run starts from byte 0.
class DownloadAgent : public ITaskAgent<DownloadTask> {
public:
    using StartCallback = std::function<void(DownloadAgent&)>;
    using UpdateCallback = std::function<void(DownloadAgent&, int deltaLength)>;
    using SuccessCallback = std::function<void(DownloadAgent&, std::int64_t length)>;
    using FailureCallback = std::function<void(DownloadAgent&, const std::string& errorMessage)>;

    /// Throws GameFrameworkException "Download agent helper is invalid." without a helper.
    explicit DownloadAgent(DownloadAgentHelperBase* helper);
    ~DownloadAgent() override;
    DownloadAgent(const DownloadAgent&) = delete;
    DownloadAgent& operator=(const DownloadAgent&) = delete;

    // Set by the manager
    StartCallback DownloadAgentStart;
    UpdateCallback DownloadAgentUpdate;
    SuccessCallback DownloadAgentSuccess;
    FailureCallback DownloadAgentFailure;

    DownloadAgentHelperBase* Helper() const { return m_helper.Get(); }
    /// Unscaled seconds since the running task started.
    float WaitTime() const { return m_waitTime; }
    /// Bytes present before this run (always 0: no run resumes an earlier one).
    std::int64_t StartLength() const { return m_startLength; }
    /// Bytes received in this run.
    std::int64_t DownloadedLength() const { return m_downloadedLength; }
    /// StartLength + DownloadedLength.
    std::int64_t CurrentLength() const { return m_startLength + m_downloadedLength; }
    /// Bytes written to the temporary file.
    std::int64_t SavedLength() const { return m_savedLength; }
    /// The temporary file of `downloadPath`.
    static std::string TemporaryPath(const std::string& downloadPath) { return downloadPath + ".download"; }

    // ITaskAgent
    float FreeWaitTimes() const override { return m_freeWaitTimes; }
    void SetFreeWaitTimes(float seconds) override { m_freeWaitTimes = seconds; }
    DownloadTask* Task() const override { return m_task.get(); }
    void Initialize() override;
    StartTaskStatus Start(std::shared_ptr<DownloadTask> task) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Reset() override;
    void Shutdown() override;

private:
    void OnUpdateBytes(const std::uint8_t* data, int length);
    void OnUpdateLength(int deltaLength);
    void OnComplete(std::int64_t length);
    void OnError(bool deleteDownloading, const std::string& errorMessage);
    void Fail(const std::string& errorMessage, bool deleteDownloading);
    void CloseFile();

    engine::Ref<DownloadAgentHelperBase> m_helper;
    std::shared_ptr<DownloadTask> m_task;
    std::ofstream m_file;
    float m_waitTime = 0.0f;
    float m_freeWaitTimes = 0.0f;
    std::int64_t m_startLength = 0;
    std::int64_t m_downloadedLength = 0;
    std::int64_t m_savedLength = 0;
    std::int64_t m_unflushed = 0;
    bool m_disposed = false;
    int m_ids[4] = {0, 0, 0, 0};
};

} // namespace GameFramework
