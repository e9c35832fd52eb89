/*
 * Sets up the age-rating button once at start, or leaves it untouched when the button or its
 * sprites are missing.
 */
#include "game/screens/boot/UnderAgeLimitLevel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"

namespace Proj_ylm {

void UnderAgeLimitLevel::Start() {
    engine::Button* btn = button.Get();
    if (!btn) {
        engine::Debug::LogWarning("SDK:适龄提醒按钮未找到");
        return;
    }
    if (sprites.size() < 3) {
        engine::Debug::Log("SDK:适龄提醒所需的按钮图不全");
        return;
    }
    int level = Sdk::AppUserManager::GetUnderAgeLimitLevelStatic();
    // Page version 2 overrides the user's level, so the button is hidden whatever that level is.
    if (Sdk::SDKToolManager::GetAppInfoPageVersion() == 2) level = 0;
    if (level == 0) {
        engine::Debug::Log("SDK:适龄提醒返回值是0，隐藏适龄提醒按钮");
        btn->GetGameObject()->SetActive(false);
        return;
    }
    // Level 16 takes sprite 2, level 12 sprite 1, and 8, for example, sprite 0. The size check
    // above keeps the index in range.
    const std::size_t index = level == 16 ? 2 : level == 12 ? 1 : 0;
    if (auto* image = btn->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(sprites[index].Get());
    btn->onClick.AddListener([] { Sdk::AppUserManager::ShowEligibleAgeAlertStatic(); });
}

} // namespace Proj_ylm
