/*
 * Downloads the package files selected by tags when the module runs in host mode. The constructor
 * takes the package and play mode from YOResourcesModule, which must be initialised by then.
 * StartPatch copies these and the handlers into a job and runs it as a routine on UpdateManager.
 */
#include "framework/resources/TagPatchManager.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/PatchRequestSettings.h"
#include "framework/resources/YOResourcesModule.h"

namespace GameFramework {

TagPatchManager::TagPatchManager() : errorMessage("当前为单机模式 无法使用下载功能") {
    auto* module = GameFrameEntry::GetModule<YOResourcesModule>();
    // Refusing to construct here matters because the routine later uses the package without a null
    // check.
    if (!module->isInit || !module->package) throw GameFrameworkException("YOResourcesModule is not initialized.");
    package = module->package;
    playMode = module->playMode;
}

void TagPatchManager::StartPatch(std::vector<std::string> tags, std::function<void()> callback) {
    // The job holds copies, so the routine does not depend on this manager staying alive; handlers
    // assigned after this line do not reach the patch being started.
    Job job{package, playMode, errorMessage, OnDownloadProgressCallback, OnStartDownloadFileCallback, OnDownloadOverCallback, ErrorAction};
    UpdateManager::Instance()->StartRoutine(TagPatchRoutine(std::move(job), std::move(tags), std::move(callback)));
}

engine::Routine TagPatchManager::TagPatchRoutine(Job job, std::vector<std::string> tags, std::function<void()> callback) {
    // In any other mode the error handler is the only one called; the callback is not.
    if (job.playMode != YOResourcesModule::HostMode) {
        CLog::Error(job.errorMessage);
        if (job.errorAction) job.errorAction(job.errorMessage);
        co_return;
    }
    auto downloader = job.package->CreateResourceDownloader(tags, PatchRequestSettings::DownloadingMaxNumber,
                                                            PatchRequestSettings::FailedTryAgain,
                                                            PatchRequestSettings::TimeoutSeconds);
    // With 0 files no download begins, so the callback is what tells the caller there is nothing
    // to fetch.
    if (downloader->TotalDownloadCount() < 1) {
        if (callback) callback();
        co_return;
    }
    // The handlers are attached before BeginDownload so that the first events already reach them.
    downloader->SetProgressHandler(job.onProgress);
    downloader->SetFileStartHandler(job.onFileStart);
    downloader->SetFinishHandler(job.onOver);
    downloader->BeginDownload();
}

} // namespace GameFramework
