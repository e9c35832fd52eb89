#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Where spatial sounds are heard from: the position and right-hand side of its object. The
/// software mixer uses the first active and enabled listener; without one it hears from the
/// origin facing forward.
class AudioListener : public Behaviour {
    ENGINE_TYPE("engine.AudioListener")

public:
    AudioListener();
    ~AudioListener() override;
};

} // namespace engine
