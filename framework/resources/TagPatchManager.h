#pragma once

#include "engine/routine/Routine.h"
#include "platform/bundlepkg/AssetPackage.h"
#include "platform/bundlepkg/BundleDownloader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

/// Downloads on demand every bundle that carries one of a set of tags. Works in host play mode
/// only; elsewhere it refuses through ErrorAction. Main thread only.
class TagPatchManager {
public:
    /// Reads package and play mode from YOResourcesModule, which must have initialised
    /// (else GameFrameworkException).
    TagPatchManager();

    std::shared_ptr<platform::bundlepkg::AssetPackage> package;
    int playMode = 0;
    /// Told when the manager refuses to work.
    std::string errorMessage;
    /// Handed to the downloader; may be empty. Set before StartPatch.
    platform::bundlepkg::BundleDownloader::ProgressHandler OnDownloadProgressCallback;
    platform::bundlepkg::BundleDownloader::FileStartHandler OnStartDownloadFileCallback;
    /// The end of a download that was begun (success flag).
    platform::bundlepkg::BundleDownloader::FinishHandler OnDownloadOverCallback;
    /// Receives errorMessage when the manager refuses; may be empty.
    std::function<void(const std::string&)> ErrorAction;

    /// Starts TagPatchRoutine with `tags` and `callback` on the update hub. `callback` (may be
    /// empty) is called only when nothing needs downloading; a begun download ends through
    /// OnDownloadOverCallback.
    void StartPatch(std::vector<std::string> tags, std::function<void()> callback);

private:
    struct Job {
        std::shared_ptr<platform::bundlepkg::AssetPackage> package;
        int playMode = 0;
        std::string errorMessage;
        platform::bundlepkg::BundleDownloader::ProgressHandler onProgress;
        platform::bundlepkg::BundleDownloader::FileStartHandler onFileStart;
        platform::bundlepkg::BundleDownloader::FinishHandler onOver;
        std::function<void(const std::string&)> errorAction;
    };

    static engine::Routine TagPatchRoutine(Job job, std::vector<std::string> tags, std::function<void()> callback);
};

} // namespace GameFramework
