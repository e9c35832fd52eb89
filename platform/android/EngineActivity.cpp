#include "platform/android/EngineActivity.h"

#include "engine/app/Application.h"

#include <filesystem>

namespace platform::android {

namespace fs = std::filesystem;

std::shared_ptr<JavaObject> EngineActivity::Current() {
    static const std::shared_ptr<JavaObject> activity = [] {
        auto object = std::make_shared<JavaObject>(std::string(ClassName));
        object->DefineMethod("CheckAssetExist", [](const std::vector<JavaValue>& args) -> JavaValue {
            const std::string* path = args.size() == 1 ? std::get_if<std::string>(&args[0]) : nullptr;
            if (!path) throw JavaException("java.lang.IllegalArgumentException: CheckAssetExist(String)");
            return CheckAssetExist(*path);
        });
        return object;
    }();
    return activity;
}

bool EngineActivity::CheckAssetExist(const std::string& path) {
    // The path comes from outside: it may only name a file below the streaming folder.
    const fs::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(engine::Application::StreamingAssetsFolder()) / relative, ec);
}

} // namespace platform::android
