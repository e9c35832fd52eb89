#pragma once

#include "engine/math/Vector3.h"
#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Meta controller started by the meta hub controller.
class TipCtr : public Singleton<TipCtr> {
public:
    void Init() override {}
    /// Coins fly from `from` to the counter of `goodsId`, which counts up to `total`.
    void PlayGoldAnim(const engine::Vector3& /*from*/, int /*total*/, int /*amount*/, int /*goodsId*/) {}
};

} // namespace Proj_ylm
