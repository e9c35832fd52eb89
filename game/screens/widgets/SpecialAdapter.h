#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace RQDFramework::UI {

/// Moves listed elements out of the unsafe screen edges, once before the first frame.
class SpecialAdapter : public engine::Behaviour {
    ENGINE_TYPE("RQDFramework.UI.SpecialAdapter")

public:
    std::vector<engine::Ref<engine::RectTransform>> _topRectTrans;  ///< top edge follows the safe area
    std::vector<engine::Ref<engine::RectTransform>> _botRectTrans;  ///< bottom edge raised by the bottom inset
    std::vector<engine::Ref<engine::RectTransform>> _allRectTrans;  ///< both changes

protected:
    void Start() override;
};

} // namespace RQDFramework::UI
