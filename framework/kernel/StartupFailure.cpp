/*
 * Logs each reported line but records just the first, so later errors cannot overwrite it until
 * Reset.
 */
#include "framework/kernel/StartupFailure.h"

#include "framework/kernel/CLog.h"

namespace GameFramework {

void StartupFailure::Report(const std::string& line) {
    CLog::Error(line);
    if (m_failed) return;
    m_failed = true;
    m_line = line;
}

void StartupFailure::Reset() {
    m_failed = false;
    m_line.clear();
}

} // namespace GameFramework
