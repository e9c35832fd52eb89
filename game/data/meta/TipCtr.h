#pragma once

#include "engine/math/Vector3.h"
#include "game/support/Singleton.h"

#include <string>

namespace Proj_ylm {

/// Meta controller started by the meta hub controller.
class TipCtr : public Singleton<TipCtr> {
public:
    void Init() override {}
    /// One floating tip.
    void ShowTip(const std::string& text) { (void)text; }
    /// Coins fly from `startPos` to the counter of `goodsId`, which counts up to `newTotal`.
    void PlayGoldAnim(const engine::Vector3& startPos, int newTotal, int amount, int goodsId) {
        (void)startPos, (void)newTotal, (void)amount, (void)goodsId;
    }
};

} // namespace Proj_ylm
