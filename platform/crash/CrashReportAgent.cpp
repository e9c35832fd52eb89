/*
 * Installs a terminate handler that reports the uncaught exception to stderr, the engine log and a
 * file, then passes control to the handler that was there before.
 */
#include "platform/crash/CrashReportAgent.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace platform::crash {

namespace {
bool g_enabled = false;
std::terminate_handler g_previous = nullptr;

void OnTerminate() {
    if (std::exception_ptr error = std::current_exception()) CrashReportAgent::Report(error);
    if (g_previous) g_previous();
    std::abort();
}
} // namespace

void CrashReportAgent::EnableExceptionHandler() {
    // A second set_terminate would return OnTerminate itself as the previous handler, and it would
    // then call itself without end.
    if (g_enabled) return;
    g_enabled = true;
    g_previous = std::set_terminate(&OnTerminate);
}

bool CrashReportAgent::IsExceptionHandlerEnabled() { return g_enabled; }

std::string CrashReportAgent::Describe(const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to reach the exception's type. Rethrowing a null pointer is
        // undefined, so null keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    return "CrashReport: " + what;
}

std::string CrashReportAgent::ReportFile() { return engine::Application::PersistentDataPath() + "/CrashReport.txt"; }

void CrashReportAgent::Report(const std::exception_ptr& error) {
    const std::string line = Describe(error);
    std::fprintf(stderr, "%s\n", line.c_str());
    engine::Debug::LogError(line);
    std::ofstream(ReportFile(), std::ios::app) << line << '\n';
}

} // namespace platform::crash
