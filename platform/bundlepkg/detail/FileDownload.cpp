/*
 * Fetches a file in a series of attempts, one request at a time. Start sends the first, and Update
 * polls it, has Finish check and store the answer, then either ends or sends the next.
 */
#include "platform/bundlepkg/detail/FileDownload.h"

#include "platform/bundlepkg/PackageFiles.h"

#include "engine/io/SafeFile.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"

#include <algorithm>
#include <filesystem>

namespace platform::bundlepkg::detail {

// Negative counts become 0, so at least one attempt can be made.
FileDownload::FileDownload(PackageBundle bundle, std::string mainUrl, std::string fallbackUrl, std::string targetPath,
                           int retryCount, int timeoutSeconds)
    : m_bundle(std::move(bundle)), m_mainUrl(std::move(mainUrl)), m_fallbackUrl(std::move(fallbackUrl)),
      m_targetPath(std::move(targetPath)), m_retryCount(std::max(0, retryCount)), m_timeoutSeconds(std::max(0, timeoutSeconds)) {}

FileDownload::~FileDownload() {
    // A request still running is aborted, since nobody would collect its answer.
    if (m_request && !m_request->IsDone()) m_request->GetWebRequest()->Abort();
}

void FileDownload::Start() {
    if (m_attempts == 0 && !m_done) Send();
}

void FileDownload::Send() {
    // Retries alternate between the fallback and the main address.
    const bool fallback = m_attempts % 2 == 1 && !m_fallbackUrl.empty();
    // Counted after the address is chosen: attempts 0 and 2 use the main address, 1 and 3 the
    // fallback. An empty fallback leaves them all on the main one.
    ++m_attempts;
    auto request = engine::WebRequest::Get(fallback ? m_fallbackUrl : m_mainUrl);
    request->SetTimeout(m_timeoutSeconds);
    m_request = request->SendWebRequest();
}

std::uint64_t FileDownload::DownloadedBytes() const {
    if (Succeeded()) return m_bundle.FileSize;
    if (!m_request || m_done) return 0;
    // Covers the running attempt only, so the figure can fall back when a retry begins.
    return std::min<std::uint64_t>(m_request->GetWebRequest()->GetDownloadedBytes(), m_bundle.FileSize);
}

std::string FileDownload::Finish() {
    const auto& request = *m_request->GetWebRequest();
    if (request.GetResult() != engine::WebRequestResult::Success)
        return request.GetUrl() + ": " + (request.GetError().empty() ? std::string("request failed") : request.GetError());
    const auto& data = request.GetData();
    // The cheap size comparison comes before hashing the whole content.
    if (data.size() != m_bundle.FileSize)
        return request.GetUrl() + ": received " + std::to_string(data.size()) + " bytes, expected " + std::to_string(m_bundle.FileSize);
    if (PackageFiles::HashBytes(data) != m_bundle.FileHash) return request.GetUrl() + ": the content does not match its hash";
    std::error_code ec;
    // The error code is not examined; the write below decides the outcome.
    std::filesystem::create_directories(std::filesystem::path(m_targetPath).parent_path(), ec);
    engine::SafeFile::Error writeError;
    if (!engine::SafeFile::WriteAllBytes(m_targetPath, data, &writeError)) return writeError.text;
    return {};
}

void FileDownload::Update() {
    if (m_done || !m_request || !m_request->IsDone()) return;
    std::string why = Finish();
    // Released only after Finish has read it, and before Send stores a new request.
    m_request.reset();
    if (why.empty()) {
        m_done = true;
        // Succeeded needs an empty error, and an earlier attempt may have left one.
        m_error.clear();
        return;
    }
    m_error = why;
    // With 3 retries, failures 1 to 3 send again and the fourth ends the download.
    if (m_attempts <= m_retryCount) {
        Send();
        return;
    }
    m_error = "'" + m_bundle.FileName + "' failed after " + std::to_string(m_attempts) + " attempts: " + why;
    m_done = true;
}

} // namespace platform::bundlepkg::detail
