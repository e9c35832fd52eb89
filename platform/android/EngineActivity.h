#pragma once

#include "platform/android/JavaObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::android {

/// The engine's Android entry class and its current activity, the app's one activity. Methods
/// of the activity:
/// - "CheckAssetExist"(path): whether a regular file lies at `path` below the app's streaming
///   assets; absolute paths and paths with a ".." part answer false.
class EngineActivity {
public:
    EngineActivity() = delete;

    /// Java name of the engine's Android entry class.
    static constexpr std::string_view ClassName = "com.arena.engine.EngineActivity";
    /// Its static field holding the current activity.
    static constexpr std::string_view CurrentActivityField = "currentActivity";

    /// The current activity, created with its methods on first use; lives for the process.
    static std::shared_ptr<JavaObject> Current();

    /// The answer of "CheckAssetExist" for `path`.
    static bool CheckAssetExist(const std::string& path);
};

} // namespace platform::android
