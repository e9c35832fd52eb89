#pragma once

namespace GameFramework {

/// Parameters of every remote request of the hot-update managers. Settings so that a build (or a
/// test) can change them; the defaults are the shipped values. Main thread.
class PatchRequestSettings {
public:
    PatchRequestSettings() = delete;

    static constexpr int DefaultDownloadingMaxNumber = 10;
    static constexpr int DefaultFailedTryAgain = 3;
    static constexpr int DefaultTimeoutSeconds = 60;

    /// Files one downloader fetches at the same time.
    static inline int DownloadingMaxNumber = DefaultDownloadingMaxNumber;
    /// Further attempts for a file whose download failed.
    static inline int FailedTryAgain = DefaultFailedTryAgain;
    /// Time-out of one request, in seconds.
    static inline int TimeoutSeconds = DefaultTimeoutSeconds;

    /// Back to the defaults (tests, a new boot).
    static void Reset() {
        DownloadingMaxNumber = DefaultDownloadingMaxNumber;
        FailedTryAgain = DefaultFailedTryAgain;
        TimeoutSeconds = DefaultTimeoutSeconds;
    }
};

} // namespace GameFramework
