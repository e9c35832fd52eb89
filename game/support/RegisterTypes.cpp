#include "game/support/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/support/AudioManager.h"
#include "game/support/SoundEffect.h"

namespace Proj_ylm {

void RegisterSupportTypes() {
    [[maybe_unused]] auto& r = engine::TypeRegistry::Instance();
    // Audio
    r.Register<Audio::AudioManager>().Base<engine::Behaviour>();
    r.Register<Audio::SoundEffect>().Base<engine::Behaviour>();
}

} // namespace Proj_ylm
