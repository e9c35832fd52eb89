#pragma once

#include "engine/math/Vector3.h"
#include "game/support/Singleton.h"

namespace Proj_ylm {

class CRole;

/// Coin flights from a victim to its killer.
class KillMoveGoldCtr : public Singleton<KillMoveGoldCtr> {
public:
    void Init() override {}
    /// Starts a coin flight from `from` to `killer`.
    void MoveGold(const engine::Vector3& from, CRole* killer);
    /// Stops every flight.
    void Rest() { m_flights = 0; }
    int Flights() const { return m_flights; }

private:
    int m_flights = 0;
};

} // namespace Proj_ylm
