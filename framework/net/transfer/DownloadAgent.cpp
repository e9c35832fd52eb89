/*
 * Runs one download task at a time: the helper delivers bytes, which go to a temporary file that
 * replaces the target only after the final length check. Initialize hooks the helper's events,
 * Start begins a task, and OnComplete or Fail ends it. Handlers act only while the task's status
 * is Doing, so late events after an end are ignored. The finished task stays attached until Reset.
 */
#include "framework/net/transfer/DownloadAgent.h"

#include "engine/io/WebAddress.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/DownloadAgentHelperErrorEventArgs.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/net/transfer/DownloadAgentHelperEventArgs.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

namespace GameFramework {

namespace fs = std::filesystem;

namespace {

// Reads errno, so callers zero it before the file operation; otherwise an older, unrelated error
// could be appended.
std::string WriteError(const std::string& path) {
    return "Cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
}

std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

DownloadAgent::DownloadAgent(DownloadAgentHelperBase* helper) : m_helper(helper) {
    if (!helper) throw GameFrameworkException("Download agent helper is invalid.");
}

DownloadAgent::~DownloadAgent() = default;

void DownloadAgent::Initialize() {
    // The handlers capture this, so the ids are kept for Shutdown to unhook them.
    if (auto* helper = m_helper.Get()) {
        m_ids[0] = helper->AddDownloadAgentHelperUpdateBytes([this](IDownloadAgentHelper&, DownloadAgentHelperUpdateBytesEventArgs& e) {
            OnUpdateBytes(e.GetBytes().data() + e.Offset(), e.Length());
        });
        m_ids[1] = helper->AddDownloadAgentHelperUpdateLength(
            [this](IDownloadAgentHelper&, DownloadAgentHelperUpdateLengthEventArgs& e) { OnUpdateLength(e.DeltaLength()); });
        m_ids[2] = helper->AddDownloadAgentHelperComplete(
            [this](IDownloadAgentHelper&, DownloadAgentHelperCompleteEventArgs& e) { OnComplete(e.Length()); });
        m_ids[3] = helper->AddDownloadAgentHelperError(
            [this](IDownloadAgentHelper&, DownloadAgentHelperErrorEventArgs& e) { OnError(e.DeleteDownloading(), e.ErrorMessage()); });
    }
    m_freeWaitTimes = 0.0f;
}

StartTaskStatus DownloadAgent::Start(std::shared_ptr<DownloadTask> task) {
    if (!task) throw GameFrameworkException("Task is invalid.");
    m_task = task;
    // Set before any step that can throw, because Fail ignores a task that is not Doing.
    m_task->SetStatus(DownloadTaskStatus::Doing);
    const std::string temporary = TemporaryPath(task->DownloadPath());
    try {
        if (engine::WebAddress::Parse(task->DownloadUri()).kind == engine::WebAddress::Kind::Unsupported)
            throw std::runtime_error("Unsupported address: " + task->DownloadUri());
        auto* helper = m_helper.Get();
        if (!helper) throw std::runtime_error("Download agent helper is invalid.");
        std::error_code ignored;
        // A leftover from an earlier attempt is discarded; every start downloads from byte zero. A
        // missing file is no error here.
        fs::remove(temporary, ignored);
        const fs::path folder = fs::path(task->DownloadPath()).parent_path();
        // The throwing overload is used, so a folder that can't be made ends in the catch below as
        // a failed task.
        if (!folder.empty()) fs::create_directories(folder);
        errno = 0;
        m_file.open(temporary, std::ios::binary | std::ios::trunc);
        if (!m_file) throw std::runtime_error(WriteError(temporary));
        m_startLength = m_downloadedLength = m_savedLength = m_unflushed = 0;
        m_waitTime = 0.0f;
        if (DownloadAgentStart) DownloadAgentStart(*this);
        // Compared with the local pointer, which also keeps the task alive if a receiver reset the
        // agent.
        if (m_task != task) return StartTaskStatus::CanResume;  // removed by a start receiver
        helper->SetDownloadLimits(task->Timeout(), task->MaxBytes());
        if (m_startLength > 0) helper->Download(task->DownloadUri(), m_startLength, task->UserData());
        else helper->Download(task->DownloadUri(), task->UserData());
        return StartTaskStatus::CanResume;
    } catch (const std::exception& e) {
        CLog::DownloadLog(std::string("exception=") + e.what());
        Fail(e.what(), false);
        return StartTaskStatus::UnknownError;
    }
}

void DownloadAgent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    if (!m_task || m_task->Status() != DownloadTaskStatus::Doing) return;
    // Counts real seconds from Start, and arriving data does not restart it. With a timeout of 30,
    // the task fails on the first update where the sum reaches 30.
    m_waitTime += realElapseSeconds;
    if (m_waitTime < m_task->Timeout()) return;
    CLog::DownloadLog("任务超时了=" + FloatText(m_waitTime));
    Fail("Timeout", false);
}

void DownloadAgent::OnUpdateBytes(const std::uint8_t* data, int length) {
    if (!m_task || m_task->Status() != DownloadTaskStatus::Doing) return;
    errno = 0;
    m_file.write(reinterpret_cast<const char*>(data), length);
    if (m_file) {
        m_savedLength += length;
        m_unflushed += length;
        // With a flush size of 1000 and chunks of 400, the third chunk brings the count to 1200,
        // which flushes and restarts it at 0.
        if (m_unflushed >= m_task->FlushSize()) {
            m_file.flush();
            m_unflushed = 0;
        }
    }
    // Checked after the flush too, so a full disk that only shows there also fails the task.
    if (!m_file) Fail(WriteError(TemporaryPath(m_task->DownloadPath())), false);
}

void DownloadAgent::OnUpdateLength(int deltaLength) {
    if (!m_task || m_task->Status() != DownloadTaskStatus::Doing) return;
    m_downloadedLength += deltaLength;
    if (DownloadAgentUpdate) DownloadAgentUpdate(*this, deltaLength);
}

void DownloadAgent::OnComplete(std::int64_t length) {
    // A local copy keeps the task alive when a receiver below resets the agent.
    std::shared_ptr<DownloadTask> task = m_task;
    if (!task || task->Status() != DownloadTaskStatus::Doing) return;
    m_waitTime = 0.0f;
    m_downloadedLength = length;
    // A body whose counts disagree is never put in place of the target.
    if (length + m_startLength != m_savedLength) {
        // For example, a reported length of 1000 from start 0 with 990 bytes saved ends here, and
        // the temporary file is deleted.
        Fail("Internal download error.", true);
        return;
    }
    if (auto* helper = m_helper.Get()) helper->Reset();
    errno = 0;
    // Flushed and tested before CloseFile, which clears the stream's error flags.
    m_file.flush();
    const bool written = static_cast<bool>(m_file);
    CloseFile();
    const std::string temporary = TemporaryPath(task->DownloadPath());
    if (!written) {
        Fail(WriteError(temporary), false);
        return;
    }
    std::error_code ec;
    // rename replaces an existing target in one step, so readers see the old file or the new one.
    fs::rename(temporary, task->DownloadPath(), ec);
    if (ec) {
        Fail("Cannot move " + temporary + " to " + task->DownloadPath() + ": " + ec.message(), false);
        return;
    }
    // Status changes before the event, so receivers see a finished task and a Fail from within
    // does nothing; SetDone follows once they have run.
    task->SetStatus(DownloadTaskStatus::Done);
    if (DownloadAgentSuccess) DownloadAgentSuccess(*this, length);
    task->SetDone(true);
}

void DownloadAgent::OnError(bool deleteDownloading, const std::string& errorMessage) { Fail(errorMessage, deleteDownloading); }

// Common end of every failure. Only the first one counts, as the status then leaves Doing. Without
// deleteDownloading the temporary file stays until the next Start for that path removes it.
void DownloadAgent::Fail(const std::string& errorMessage, bool deleteDownloading) {
    std::shared_ptr<DownloadTask> task = m_task;
    if (!task || task->Status() != DownloadTaskStatus::Doing) return;
    // Copied before the helper is reset, since the reference may point into its event arguments.
    const std::string message = errorMessage;
    if (auto* helper = m_helper.Get()) helper->Reset();
    CloseFile();
    if (deleteDownloading) {
        std::error_code ignored;
        fs::remove(TemporaryPath(task->DownloadPath()), ignored);
    }
    task->SetStatus(DownloadTaskStatus::Error);
    if (DownloadAgentFailure) DownloadAgentFailure(*this, message);
    task->SetDone(true);
}

void DownloadAgent::CloseFile() {
    if (m_file.is_open()) m_file.close();
    // Drops error flags left by a failed write so they don't carry over to the next task.
    m_file.clear();
}

// Detaches the task without changing its status or raising an event; this makes the agent free for
// another Start.
void DownloadAgent::Reset() {
    if (auto* helper = m_helper.Get()) helper->Reset();
    CloseFile();
    m_task.reset();
    m_waitTime = 0.0f;
    m_startLength = m_downloadedLength = m_savedLength = m_unflushed = 0;
}

void DownloadAgent::Shutdown() {
    if (auto* helper = m_helper.Get()) {
        helper->Shutdown();
        helper->RemoveDownloadAgentHelperUpdateBytes(m_ids[0]);
        helper->RemoveDownloadAgentHelperUpdateLength(m_ids[1]);
        helper->RemoveDownloadAgentHelperComplete(m_ids[2]);
        helper->RemoveDownloadAgentHelperError(m_ids[3]);
    }
    // Guards the file part against a repeated Shutdown.
    if (!m_disposed) {
        CloseFile();
        m_disposed = true;
    }
}

} // namespace GameFramework
