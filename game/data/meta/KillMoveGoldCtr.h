#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/support/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace platform::tween {
class Tween;
class Sequence;
} // namespace platform::tween

namespace Proj_ylm {

/// The coin burst of a kill: five pooled coins scatter around the victim, bounce and home on
/// the role credited with the kill. Decoration only; the last coin of any flight to arrive
/// resets every flight. Main thread.
class KillMoveGoldCtr : public Singleton<KillMoveGoldCtr> {
public:
    static constexpr const char* CoinPool = "Other/YLM_Gold_01";
    static constexpr int CoinsPerFlight = 5;
    static inline float GoldSpeed = 60.0f;  ///< coin flight speed; testers may change it
    static constexpr float ScatterSeconds = 0.7f;
    static constexpr int ScatterSound = 164;
    static constexpr int ArriveSound = 165;

    void Init() override {}
    /// Starts one flight from the victim at `victimPos` to `receiver`; returns at once.
    void MoveGold(const engine::Vector3& victimPos, engine::Transform* receiver, bool receiverIsPlayer);
    /// Stops every flight and returns every coin to its pool.
    void Rest();
    void Dispose() { Rest(); }

    int CoinCount() const { return static_cast<int>(coins.size()); }
    const std::vector<engine::Ref<engine::GameObject>>& Coins() const { return coins; }
    int HomingCount() const { return static_cast<int>(homing.size()); }
    /// Where the effect's sounds go (the game's sound effects by default).
    std::function<void(int)> PlaySound;

private:
    engine::Routine Flight(engine::Vector3 centre, engine::Ref<engine::Transform> receiver);
    void StartHoming(engine::Ref<engine::GameObject> coin, engine::Ref<engine::Transform> receiver, bool last);
    void Sound(int id);

    std::vector<engine::Ref<engine::GameObject>> coins;
    std::vector<std::shared_ptr<platform::tween::Sequence>> flights;
    std::vector<std::shared_ptr<platform::tween::Tween>> spins;
    std::vector<int> homing;
    std::vector<engine::RoutineHandle> routines;
    std::shared_ptr<platform::tween::Tween> rotTweent;
    bool isPleyer = false;
};

} // namespace Proj_ylm
