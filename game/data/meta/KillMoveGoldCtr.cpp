#include "game/data/meta/KillMoveGoldCtr.h"

#include "framework/kernel/CLog.h"

namespace Proj_ylm {

void KillMoveGoldCtr::MoveGold(const engine::Vector3& from, CRole* killer) {
    if (!killer) return;
    ++m_flights;
    GameFramework::CLog::Log("金币飞行 sound 164 from " + std::to_string(from.x) + "," + std::to_string(from.z));
}

} // namespace Proj_ylm
