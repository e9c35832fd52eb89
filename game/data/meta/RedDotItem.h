#pragma once

#include "engine/core/Object.h"
#include "game/data/meta/RedDotItemBase.h"

namespace engine {
class GameObject;
}

namespace Proj_ylm {

/// A badge that shows and hides its marker object.
class RedDotItem : public RedDotItemBase {
    ENGINE_TYPE("Proj_ylm.RedDotItem")

public:
    engine::Ref<engine::GameObject> redObj;
    void SetRedDotVisible(bool show) override;
};

} // namespace Proj_ylm
