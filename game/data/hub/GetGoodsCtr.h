#pragma once

#include "engine/math/Vector3.h"
#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Goods-grant controller kept for its interface.
class GetGoodsCtr : public Singleton<GetGoodsCtr> {
public:
    void Init() override { Singleton<GetGoodsCtr>::Init(); }
    void Dispose() {}
    void PlayAddGoldAnim(const engine::Vector3&, const engine::Vector3&, int) {}
};

} // namespace Proj_ylm
