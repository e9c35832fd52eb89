/*
 * Keeps the local-time switch in the stored preferences, with writer and reader sharing one key.
 */
#include "game/support/SystemDebugMenu.h"

#include "engine/app/PlayerPrefs.h"
#include "game/support/TimeUtils.h"
#include "sdk/tools/SDKToolManager.h"

namespace Proj_ylm {

void SystemDebugMenu::SetUseLocalTime(bool useLocal) {
    engine::PlayerPrefs::SetInt(MVR::TimeUtils::IsLocalKey, useLocal ? 1 : 0);
    engine::PlayerPrefs::Save();
    Sdk::SDKToolManager::ShowToast(useLocal ? "使用本地时间" : "取消使用本地时间");
}

// A key never written reads as 0, so the switch starts off.
bool SystemDebugMenu::IsUseLocalTime() { return engine::PlayerPrefs::GetInt(MVR::TimeUtils::IsLocalKey, 0) != 0; }

} // namespace Proj_ylm
