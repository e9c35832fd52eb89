/*
 * Asks the Android activity whether a packaged asset exists and remembers the answer per path. The
 * cache, the class reference and the activity are function-local statics built on first use, so a
 * cached path is answered without a Java call.
 */
#include "framework/resources/StreamingAssetsHelper2.h"

#include "platform/android/EngineActivity.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

namespace GameFramework {

std::unordered_map<std::string, bool>& StreamingAssetsHelper2::existCache() {
    static std::unordered_map<std::string, bool> cache = [] {
        std::unordered_map<std::string, bool> created;
        created.reserve(1000);
        return created;
    }();
    return cache;
}

platform::android::JavaClass& StreamingAssetsHelper2::EngineActivityClass() {
    static platform::android::JavaClass activityClass{std::string(platform::android::EngineActivity::ClassName)};
    return activityClass;
}

platform::android::JavaObject& StreamingAssetsHelper2::CurrentActivity() {
    // The static pointer keeps the Java object referenced for the process, so the returned
    // reference stays usable after the call.
    static const std::shared_ptr<platform::android::JavaObject> activity =
        EngineActivityClass().GetStaticObject(std::string(platform::android::EngineActivity::CurrentActivityField));
    return *activity;
}

bool StreamingAssetsHelper2::FileExists(const std::string& path) {
    auto& cache = existCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // If this call throws, nothing is cached and the next query for the path asks again.
    const bool exists = CurrentActivity().Call<bool>("CheckAssetExist", path);
    cache.emplace(path, exists);
    return exists;
}

} // namespace GameFramework
