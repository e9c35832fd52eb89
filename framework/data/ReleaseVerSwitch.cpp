/*
 * Reads the release flag once, on start, and gives the owner the opposite active state; without an
 * owner it does nothing.
 */
#include "framework/data/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/data/GlobalData.h"

namespace GameFramework {

void ReleaseVerSwitch::Start() {
    if (engine::GameObject* owner = GetGameObject()) owner->SetActive(!GlobalData::IsReleaseVersion());
}

} // namespace GameFramework
