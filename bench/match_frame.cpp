// One frame of a 10-role match in Start: the hero running, nine enemies on the shipped map, the
// homing ball, the capsule controllers on the Bullet world, the time module and the match clock
// (items are frames). The battle screen is closed, so the frame is the match's own. A match that
// ends is followed by the next one outside the timing. The first argument is the map id; the
// second is 1 with the roles' name labels shown, as in play, or 0 with them hidden.
#include "bench/MatchBenchWorld.h"
#include "engine/core/Transform.h"
#include "game/core/CHero.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"

#include <cmath>

namespace {

using namespace Proj_ylm;

/// From the hall (or the last match's result) into a brawl in Start, the battle screen closed;
/// without `labels` every role's name label is hidden.
bool NextMatch(benchsupport::ScreensWorld& world, bool labels) {
    if (!world.StartBrawl()) return false;
    GameUI::CloseUI("JpyStickUI");
    world.player->Run(3);
    if (!labels)
        for (const auto& role : RoleCtrl::I()->m_roles)
            if (role)
                if (engine::Transform* t = role->GetTransform()->Find("RoleCanvas/Group/nametxt")) t->GetGameObject()->SetActive(false);
    return RoleCtrl::I()->Player() && RazudGameCtrl::I()->m_GameState == RazudGameState::Start;
}

void BM_MatchFrame(benchmark::State& state) {
    benchsupport::ScreensWorld world(14, static_cast<int>(state.range(0)));  // nine enemies
    const bool labels = state.range(1) != 0;
    if (!world.ok) {
        state.SkipWithError("the UI module did not start");
        return;
    }
    world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
    if (!NextMatch(world, labels) || RoleCtrl::I()->m_roles.size() != 10) {
        state.SkipWithError("the match did not start with 10 roles");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
    int frame = 0;
    int matches = 1;
    for (auto _ : state) {
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) {
            state.PauseTiming();
            const bool started = NextMatch(world, labels);
            ++matches;
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the next match did not start");
                break;
            }
        }
        CHero* hero = RoleCtrl::I()->Player();
        const float a = static_cast<float>(frame++) * 0.05f;
        hero->RunDir({std::cos(a), 0, std::sin(a)});
        hero->ChangeState(StateId::Run);
        world.player->Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["matches"] = matches;
    GameFramework::CLog::SetIsShowLog(true);
}

} // namespace

// Map 1 stands on a box, map 2 on a plane.
BENCHMARK(BM_MatchFrame)->ArgsProduct({{1, 2}, {1, 0}})->ArgNames({"map", "labels"})->Unit(benchmark::kMicrosecond);
