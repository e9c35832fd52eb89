#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace Proj_ylm {

/// What the tip controller asks of the tips overlay screen, which implements it.
class ITipsOverlay {
public:
    virtual ~ITipsOverlay() = default;
    virtual void Show(const std::string& text) = 0;
    virtual void ShowTransition() = 0;
    virtual void HideTransition() = 0;
    virtual void ShowGold() = 0;
    virtual void HideGold() = 0;
    virtual void PlayGoldAnim(const engine::Vector3& startPos, int startValue, int amount, int goodsId) = 0;
};

} // namespace Proj_ylm
