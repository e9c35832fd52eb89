#include "framework/resources/PatchManager.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/PatchRequestSettings.h"
#include "framework/resources/YOResourcesModule.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>

namespace GameFramework {

namespace bp = platform::bundlepkg;

namespace {

/// A version text read as a signed 64-bit decimal integer; none when it is not one.
std::optional<std::int64_t> VersionNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

} // namespace

PatchManager::PatchManager(PatchProcess process) : patchProcess(process) {
    auto* module = GameFrameEntry::GetModule<YOResourcesModule>();
    if (!module->isInit || !module->package) throw GameFrameworkException("YOResourcesModule is not initialized.");
    package = module->package;
    playMode = module->playMode;
}

void PatchManager::StartPatch(std::function<void()> callback) {
    m_outcome = std::make_shared<Outcome>();
    Job job{package, playMode, OnDownloadProgressCallback, OnStartDownloadFileCallback, m_outcome};
    UpdateManager::Instance()->StartRoutine(PatchRoutine(std::move(job), std::move(callback), patchProcess));
}

engine::Routine PatchManager::PatchRoutine(Job job, std::function<void()> callback, PatchProcess process) {
    auto fail = [&job](std::string error) {
        CLog::Error(error);
        job.outcome->failed = true;
        job.outcome->error = std::move(error);
    };
    const int timeout = PatchRequestSettings::TimeoutSeconds;

    try {
        if (job.playMode != YOResourcesModule::HostMode) {
            CLog::Log(" 当前为单机模式跳过热更过程");
        } else {
            bp::AssetPackage& package = *job.package;
            auto versionRequest = package.UpdatePackageVersionAsync(false, timeout);
            co_await *versionRequest;
            if (versionRequest->Status() != bp::OperationStatus::Succeeded) {
                fail(versionRequest->Error());
            } else {
                const std::string remote = versionRequest->PackageVersion();
                const std::string local = package.GetPackageVersion();
                const auto remoteNumber = VersionNumber(remote);
                const auto localNumber = VersionNumber(local);
                if (!remoteNumber || !localNumber) {
                    fail("热更版本号不是整数: local=" + local + " remote=" + remote);
                } else if (*localNumber >= *remoteNumber) {
                    CLog::Log("本地版本号超前 跳过热更");
                } else {
                    auto preDownload = package.PreDownloadContentAsync(remote, timeout);
                    co_await *preDownload;
                    if (preDownload->Status() != bp::OperationStatus::Succeeded) {
                        fail(preDownload->Error());
                    } else {
                        auto downloader = preDownload->CreateResourceDownloader(PatchRequestSettings::DownloadingMaxNumber,
                                                                                PatchRequestSettings::FailedTryAgain, timeout);
                        bool switchManifest = downloader->TotalDownloadCount() < 1;
                        if (!switchManifest) {
                            downloader->SetProgressHandler(job.onProgress);
                            downloader->SetFileStartHandler(job.onFileStart);
                            downloader->BeginDownload();
                            if (process == PatchProcess::V2) {
                                co_await *downloader;
                                if (downloader->Status() != bp::OperationStatus::Succeeded) fail(downloader->Error());
                                else switchManifest = true;
                            }
                        }
                        if (switchManifest) {
                            auto manifestUpdate = package.UpdatePackageManifestAsync(remote, true, timeout);
                            co_await *manifestUpdate;
                            // The switch can fail too (manifest missing or broken): that is no finished patch.
                            if (manifestUpdate->Status() != bp::OperationStatus::Succeeded) fail(manifestUpdate->Error());
                        }
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        fail(std::string("热更失败: ") + e.what());
    }
    if (callback) callback();
}

} // namespace GameFramework
