/*
 * Enters EffectModule in the engine's type registry with GameFrameModule as its base.
 */
#include "framework/effects_audio/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/effects_audio/EffectModule.h"

namespace GameFramework {

void RegisterEffectsAudioTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Modules
    r.Register<EffectModule>().Base<GameFrameModule>();
}

} // namespace GameFramework
