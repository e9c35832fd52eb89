#pragma once

namespace GameFramework {

/// How PatchManager goes on once a newer version's files are being downloaded.
enum class PatchProcess {
    V1 = 0,  ///< go on at once; the files wait in the cache and the manifest switches at a later run
    V2 = 1,  ///< wait for the download, switch to the new manifest, then go on
};

} // namespace GameFramework
