#pragma once

#include <exception>
#include <string>

namespace platform::crash {

/// Stand-in of the crash-report agent: once its exception handler is on, an exception that
/// nothing caught is written as one report (the engine's error log and a line in
/// "CrashReport.txt" of the persistent data folder) before the process ends as before.
class CrashReportAgent {
public:
    CrashReportAgent() = delete;

    /// Turns the handler on; later calls change nothing.
    static void EnableExceptionHandler();
    static bool IsExceptionHandlerEnabled();
    /// Writes one report of `error` (also what the handler does).
    static void Report(const std::exception_ptr& error);
    /// The report line of `error`: "CrashReport: " + the exception's text.
    static std::string Describe(const std::exception_ptr& error);
    static std::string ReportFile();
};

} // namespace platform::crash
