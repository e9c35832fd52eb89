/*
 * Holds one process-wide activity that callers share by pointer; entering another replaces it
 * without touching the old object.
 */
#include "framework/net/shared/ActivityManager.h"

#include "framework/kernel/CLog.h"

namespace GameFramework {

namespace {
std::shared_ptr<Activity> g_current;
}

void ActivityManager::EnterActivity(const std::string& id, const std::string& name, const std::string& type, int progress, int total) {
    g_current = std::make_shared<Activity>(Activity{id, name, type, progress, total});
}

// Passing null leaves no current activity, so ChangeProgress only logs again.
void ActivityManager::EnterActivity(std::shared_ptr<Activity> activity) { g_current = std::move(activity); }

std::shared_ptr<Activity> ActivityManager::CurrentActivity() { return g_current; }

void ActivityManager::ChangeProgress(int progress, int total) {
    if (!g_current) {
        CLog::Log("Activity:请先进入某个活动");
        return;
    }
    // Written in place and unchecked, so everyone holding the pointer sees the new numbers.
    g_current->progress = progress;
    g_current->total = total;
}

} // namespace GameFramework
