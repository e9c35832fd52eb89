#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Proj_ylm {

/// The age-rating button: hidden for level 0, else showing the sprite of the user's age level
/// (0: any other level, 1: 12, 2: 16); a tap shows the platform's age notice.
class UnderAgeLimitLevel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.UnderAgeLimitLevel")

public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Sprite>> sprites;

    void Start() override;
};

} // namespace Proj_ylm
