#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace platform::android {
class JavaClass;
class JavaObject;
} // namespace platform::android

namespace GameFramework {

/// Whether a file exists among the app's streaming assets, asked of the Android side once per
/// path. Static; main thread.
class StreamingAssetsHelper2 {
public:
    StreamingAssetsHelper2() = delete;

    /// The cached answer for `path`, else the current activity's "CheckAssetExist"(path), which
    /// is then cached (false answers too) for the process. Errors of the Java call pass through.
    static bool FileExists(const std::string& path);

    /// The engine's Android entry class, referenced on first use.
    static platform::android::JavaClass& EngineActivityClass();
    /// Its static current activity, read on first use.
    static platform::android::JavaObject& CurrentActivity();

private:
    static std::unordered_map<std::string, bool>& existCache();
};

} // namespace GameFramework
