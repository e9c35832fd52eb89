#pragma once

#include "engine/routine/Routine.h"
#include "framework/resources/PatchProcess.h"
#include "platform/bundlepkg/AssetPackage.h"
#include "platform/bundlepkg/BundleDownloader.h"

#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

/// Brings the package content up to the newest version on the remote host: asks for the newest
/// version, compares it with the local one, downloads what it needs and switches the package to
/// its manifest. Works in host play mode only; elsewhere it skips. The routine runs on the update
/// hub and may outlive the manager. Main thread only.
class PatchManager {
public:
    /// Reads package and play mode from YOResourcesModule, which must have initialised
    /// (else GameFrameworkException).
    explicit PatchManager(PatchProcess process);

    PatchProcess patchProcess;
    /// The package found at construction.
    std::shared_ptr<platform::bundlepkg::AssetPackage> package;
    /// The play mode found at construction.
    int playMode = 0;
    /// Handed to the downloader; may be empty. Set before StartPatch.
    platform::bundlepkg::BundleDownloader::ProgressHandler OnDownloadProgressCallback;
    platform::bundlepkg::BundleDownloader::FileStartHandler OnStartDownloadFileCallback;

    /// Starts PatchRoutine with `callback` (may be empty) and patchProcess on the update hub.
    void StartPatch(std::function<void()> callback);

    // Outcome of the last started routine (read it in the callback)
    /// True when the routine ran into a failure: a request, the download or the manifest switch.
    bool HasFailed() const { return m_outcome->failed; }
    /// What failed; empty otherwise.
    const std::string& Error() const { return m_outcome->error; }

private:
    struct Outcome {
        bool failed = false;
        std::string error;
    };
    struct Job {
        std::shared_ptr<platform::bundlepkg::AssetPackage> package;
        int playMode = 0;
        platform::bundlepkg::BundleDownloader::ProgressHandler onProgress;
        platform::bundlepkg::BundleDownloader::FileStartHandler onFileStart;
        std::shared_ptr<Outcome> outcome;
    };

    /// The patch steps; calls `callback` exactly once at the end of every path.
    static engine::Routine PatchRoutine(Job job, std::function<void()> callback, PatchProcess process);

    std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
};

} // namespace GameFramework
