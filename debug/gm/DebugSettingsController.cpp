#include "debug/gm/DebugSettingsController.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "framework/data/Json.h"
#include "framework/data/UserDataPrefs.h"

#include <exception>

namespace CommonGameModule::GM {

void DebugSettingsController::GetLocalData() {
    using GameFramework::UserDataPrefs;
    auto defaults = [] {
        DebugMenuData data;
        data.Height = static_cast<float>(engine::Screen::Height());
        data.Width = static_cast<float>(engine::Screen::Width());
        data.ElementHeight = 50;
        return data;
    };
    if (!UserDataPrefs::HasKey(LocalDataKey)) {
        LocalData = defaults();
        SaveLocalData();
        return;
    }
    std::string text = UserDataPrefs::GetString(LocalDataKey);
    try {
        if (auto data = GameFramework::Json::ToObject<DebugMenuData>(text)) {
            LocalData = *data;
            return;
        }
    } catch (const std::exception&) {
    }
    engine::Debug::LogWarning("GetLocalData---stored layout cannot be read, defaults used");
    LocalData = defaults();
}

void DebugSettingsController::SaveLocalData() {
    if (!LocalData) {
        engine::Debug::LogError("SaveLocalData---LocalData == null");
        return;
    }
    GameFramework::UserDataPrefs::SetString(LocalDataKey, GameFramework::Json::ToJson(*LocalData));
}

} // namespace CommonGameModule::GM
