/*
 * Deactivates its game object at Start in a release version and activates it otherwise; without an
 * owner it does nothing.
 */
#include "framework/kernel/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/GlobalData.h"

namespace GameFramework {

void ReleaseVerSwitch::Start() {
    if (engine::GameObject* owner = GetGameObject()) owner->SetActive(!GlobalData::IsReleaseVersion());
}

} // namespace GameFramework
