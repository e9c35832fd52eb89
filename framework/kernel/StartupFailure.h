#pragma once

#include <string>

namespace GameFramework {

/// Why the start-up chain stopped: a module that cannot stand on the content it needs (bundle
/// index, manifest, configuration bundle, data folders) reports one error line here instead of
/// completing, so the program can end at once rather than wait on a chain that never goes on.
/// Main thread only.
class StartupFailure {
public:
    /// Writes `line` as an error (CLog.Error) and keeps the first such line of this boot.
    static void Report(const std::string& line);
    /// A failure was reported since the last Reset.
    static bool HasFailed() { return m_failed; }
    /// The first reported line; empty while none.
    static const std::string& Line() { return m_line; }
    /// Forgets the failure; a new boot starts clean.
    static void Reset();

private:
    static inline bool m_failed = false;
    static inline std::string m_line;
};

} // namespace GameFramework
