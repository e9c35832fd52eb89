#pragma once

#include <memory>
#include <string>

namespace GameFramework {

/// An in-game activity and its progress, with the values in the order EnterActivity takes them.
struct Activity {
    std::string id;
    std::string name;
    std::string type;
    int progress = 0;
    int total = 0;  ///< progress at which the activity is complete
};

/// Holder of the current in-game activity. Main thread.
class ActivityManager {
public:
    /// Makes a new activity with these values the current one.
    static void EnterActivity(const std::string& id, const std::string& name, const std::string& type, int progress, int total);
    /// Makes `activity` the current one.
    static void EnterActivity(std::shared_ptr<Activity> activity);
    /// The current activity; null before the first EnterActivity.
    static std::shared_ptr<Activity> CurrentActivity();
    /// Sets the two progress numbers of the current activity; without one only logs.
    static void ChangeProgress(int progress, int total);
};

} // namespace GameFramework
