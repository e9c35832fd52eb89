#include "game/core/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/AnimationModel.h"
#include "game/core/AnimatorModel.h"
#include "game/core/CombatSettings.h"
#include "game/core/WeaponModel.h"
#include "platform/camerarig/RegisterTypes.h"

namespace Proj_ylm {

void RegisterCoreTypes() {
    auto& r = engine::TypeRegistry::Instance();
    platform::camerarig::RegisterTypes();
    // Role template, animation and weapons
    r.Register<AnimationModelClip>()
        .Field("name", &AnimationModelClip::name)
        .Field("length", &AnimationModelClip::length)
        .Field("loop", &AnimationModelClip::loop);
    r.Register<AnimationModel>().Base<engine::Behaviour>().Field("_clips", &AnimationModel::m_content);
    r.Register<AnimatorModel>().Base<engine::Behaviour>();
    r.Register<WeaponModel>().Base<engine::Behaviour>();
    r.Register<CombatSettings>().Base<engine::Behaviour>().Field("handAnimCurve", &CombatSettings::handAnimCurve);
}

} // namespace Proj_ylm
