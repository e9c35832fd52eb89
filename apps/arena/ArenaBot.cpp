#include "apps/arena/ArenaBot.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/core/GameUI.h"
#include "game/screens/match/JpyStickUI.h"

#include <cmath>

namespace Arena {

using namespace Proj_ylm;

namespace {
constexpr float kGuardMargin = 1.5f;   ///< the guard opens this much before the guard band
constexpr float kApproachReset = 8.0f; ///< a ball this far away starts a new approach
}

ArenaBot::ArenaBot(std::uint32_t seed, float missChance) : m_rng(seed), m_missChance(missChance) {}

void ArenaBot::Tick() {
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) return;
    JpyStickUI* stick = GameUI::Get<JpyStickUI>();
    CHero* hero = RoleCtrl::I()->Player();
    if (!stick || !hero || hero->GetStateId() == StateId::Dead) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A guide level stops time and prompts for the guard: the player answers the prompt.
    if (stick->GuidePromptShown()) {
        ++m_guards;
        stick->ClickAttack();
        return;
    }

    if (--m_moveFrames <= 0) {
        std::uniform_int_distribution<int> frames(20, 90);
        m_moveFrames = frames(m_rng);
        if (unit(m_rng) < 0.2f) {
            stick->PointerUp();
        } else {
            const float a = unit(m_rng) * 6.2831853f;
            stick->PointerDown();
            stick->Drag(engine::Vector2{std::cos(a) * 50.0f, std::sin(a) * 50.0f});
        }
        if (unit(m_rng) < 0.15f) stick->ClickJump();
    }

    BallModel* ball = MapCtrl::I()->GetBallModel();
    if (!ball || !ball->GetGameObject() || !ball->GetGameObject()->ActiveInHierarchy()) return;
    const float d = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), hero->GetTransform()->GetPosition());
    auto s = ConfigMgr::I()->settingConfig;
    const float band = (s ? s->hitTheShuttleScope : 2.0f) + kGuardMargin;
    if (d > kApproachReset) m_approachSeen = false;
    if (!m_approachSeen && d <= band && d < m_lastDistance) {
        m_approachSeen = true;
        if (unit(m_rng) < m_missChance) {
            ++m_misses;
        } else {
            ++m_guards;
            stick->ClickAttack();
        }
    }
    m_lastDistance = d;
}

} // namespace Arena
