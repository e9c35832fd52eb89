/*
 * Plays a match by writing finger touches into the player's scripted input, at least one frame
 * ahead. Tick makes the decisions; Finger and Tap turn them into touches, which FrameAt collects
 * per frame and Flush hands on. Two fingers work side by side: one holds the joystick across many
 * frames, the other taps buttons one at a time. Tick is meant to run once a frame, since it counts
 * its own calls to time headings and adds one touch for a held joystick finger.
 */
#include "apps/arena/ArenaBot.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/BaseUI.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/GameUI.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/MatchUI.h"

#include <cmath>

namespace Arena {

using namespace Proj_ylm;

namespace {
constexpr float kGuardMargin = 1.5f;    ///< the guard opens this much before the guard band
constexpr float kApproachReset = 8.0f;  ///< a ball this far away starts a new approach
constexpr float kStickReach = 60.0f;    ///< pixels the joystick finger moves from where it went down
constexpr int kStickFinger = 0;
constexpr int kTapFinger = 1;

} // namespace

ArenaBot::ArenaBot(std::uint32_t seed, float missChance) : m_rng(seed), m_missChance(missChance) {}

// ---- Touches ---------------------------------------------------------------------------------

bool ArenaBot::CentreOf(GameFramework::BaseUI* screen, const std::string& path, engine::Vector2& centre) {
    if (!screen || !screen->sceneObject) return false;
    engine::Transform* t = path.empty() ? screen->sceneObject->GetTransform() : screen->sceneObject->GetTransform()->Find(path);
    if (!t || !t->GetGameObject()->ActiveInHierarchy()) return false;
    auto* rect = t->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the pivot.
    const auto corners = rect->GetWorldCorners();
    // Stays null for an overlay canvas, whose world coordinates are already screen pixels.
    const engine::Camera* camera = nullptr;
    if (auto* canvas = t->GetGameObject()->GetComponentInParent<engine::Canvas>()) {
        engine::Canvas* root = canvas->GetRootCanvas();
        if (root && root->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = root->GetWorldCamera();
    }
    centre = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
    return true;
}

engine::InputFrame& ArenaBot::FrameAt(int frame) {
    // Looked up again on each call until a scripted source is found. A source of another kind is
    // left in place; m_input then stays null and Flush passes nothing on.
    if (!m_input) {
        engine::Player* player = engine::Player::Current();
        m_input = player ? std::dynamic_pointer_cast<engine::ScriptedInput>(player->GetInputState().source) : nullptr;
        if (!m_input && player && !player->GetInputState().source) {
            m_input = std::make_shared<engine::ScriptedInput>();
            player->SetInputSource(m_input);
        }
    }
    // Frames already polled are of no more use.
    const int now = engine::Time::FrameCount();
    while (!m_frames.empty() && m_frames.begin()->first <= now) m_frames.erase(m_frames.begin());
    // Creates an empty frame when there is none yet, so the joystick touch and a tap for the same
    // frame end up in one InputFrame.
    return m_frames[frame];
}

void ArenaBot::Flush(int frame) {
    // The frame stays in m_frames after this, so a later touch for it is passed on together with
    // the earlier ones.
    if (m_input) m_input->At(frame, m_frames[frame]);
    // Frames already run are polled no more: a long run keeps only the frames ahead.
    const int now = engine::Time::FrameCount();
    m_frames.erase(m_frames.begin(), m_frames.lower_bound(now));
    if (m_input) m_input->ForgetBefore(now);
}

void ArenaBot::Finger(int frame, engine::Vector2 position, engine::TouchPhase phase) {
    engine::InputFrame& f = FrameAt(frame);
    // The delta is taken from the previous position, so m_stickAt may only change after this line.
    f.touches.push_back(engine::Touch{kStickFinger, position, position - m_stickAt, phase});
    m_stickAt = position;
    Flush(frame);
}

bool ArenaBot::Reaches(GameFramework::BaseUI* screen, const std::string& path) {
    engine::Vector2 at;
    if (!CentreOf(screen, path, at)) return false;
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return true;
    engine::PointerEventData probe;
    probe.position = at;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    // With nothing hit there is nothing in front of the element, which counts as reachable.
    if (hits.empty() || !hits.front().gameObject) return true;
    engine::Transform* element = path.empty() ? screen->sceneObject->GetTransform() : screen->sceneObject->GetTransform()->Find(path);
    return hits.front().gameObject->GetTransform()->IsChildOf(element);
}

bool ArenaBot::Tap(GameFramework::BaseUI* screen, const std::string& path) {
    engine::Vector2 at;
    if (!CentreOf(screen, path, at)) return false;
    const int frame = engine::Time::FrameCount() + 1;
    // Also false while an earlier tap is in flight. A tap made in frame 10 goes down in 11 and up
    // in 12; frame 11 is refused, frame 12 may tap again for 13.
    if (frame <= m_tapUntil) return false;  // one finger taps at a time
    FrameAt(frame).touches.push_back(engine::Touch{kTapFinger, at, {}, engine::TouchPhase::Began});
    Flush(frame);
    FrameAt(frame + 1).touches.push_back(engine::Touch{kTapFinger, at, {}, engine::TouchPhase::Ended});
    Flush(frame + 1);
    m_tapUntil = frame + 1;
    return true;
}

void ArenaBot::LiftStick(int frame) {
    if (!m_stickDown) return;
    Finger(frame, m_stickAt, engine::TouchPhase::Ended);
    m_stickDown = false;
}

// ---- Decisions -------------------------------------------------------------------------------

void ArenaBot::WatchMatchMaking() {
    MatchUI* match = Shown<MatchUI>();
    if (!match) {
        m_countDownShowing = false;
        return;
    }
    if (match->Connected() > m_cardsSeen) m_cardsSeen = match->Connected();
    engine::GameObject* count = match->Get("timeIcon");
    const bool showing = count && count->ActiveInHierarchy();
    // Counts only the change from hidden to showing, so a count-down that stays up for many frames
    // counts once.
    if (showing && !m_countDownShowing) ++m_countDownSeen;
    m_countDownShowing = showing;
}

void ArenaBot::Tick() {
    const int next = engine::Time::FrameCount() + 1;
    WatchMatchMaking();
    JpyStickUI* stick = Shown<JpyStickUI>();
    CHero* hero = RoleCtrl::I()->Player();
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start || !stick || !hero || hero->GetStateId() == StateId::Dead) {
        LiftStick(next);
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A guide level stops time and prompts for the guard: the player answers the prompt. (Other
    // levels may show the same glow as a hint, which the player weighs like any approach.)
    RazudGameCtrl* game = RazudGameCtrl::I();
    // Returns before the ball is weighed, so a prompted guard is not subject to the miss chance.
    // The tap is tried again each frame until one goes out.
    if (stick->GuidePromptShown() && (game->IsGuideModel() || game->m_gameMode == GameMode::Teaching)) {
        if (!stick->AttackCooling() && Tap(stick, "btn_Atk")) ++m_guards;
        if (m_stickDown) Finger(next, m_stickAt, engine::TouchPhase::Stationary);
        return;
    }

    bool moved = false;
    // Starts at 0, so the first call picks a heading at once. A draw of 20 lasts until the
    // twentieth call after it.
    if (--m_moveFrames <= 0) {
        std::uniform_int_distribution<int> frames(20, 90);
        m_moveFrames = frames(m_rng);
        // One draw in five lets go of the joystick until the next draw.
        if (unit(m_rng) < 0.2f) {
            LiftStick(next);
        } else {
            const float a = unit(m_rng) * 6.2831853f;
            if (!m_stickDown) {
                // A fresh press: the base jumps under the finger, which moves off on the next frame.
                if (CentreOf(stick, "jpyBG", m_pressAt)) {
                    // Set before Finger so that the press carries a zero delta.
                    m_stickAt = m_pressAt;
                    Finger(next, m_pressAt, engine::TouchPhase::Began);
                    m_stickDown = true;
                    m_pendingAngle = a;
                }
            } else {
                // Measured from the press point, not from the current position, so the finger
                // stays 60 pixels out however often the heading changes.
                Finger(next, m_pressAt + engine::Vector2{std::cos(a) * kStickReach, std::sin(a) * kStickReach}, engine::TouchPhase::Moved);
            }
            moved = true;
        }
        if (m_missChance >= 1.0f) {
            // A hero that never guards uses nothing else that could save it either.
        } else if (unit(m_rng) < 0.15f) Tap(stick, "btn_jump");
        // The skill whenever it is ready (its button shows while the skill may be used).
        else if (!stick->SkillCooling()) {
            // Reached only on a heading draw that did not choose to jump. A passive skill has
            // nothing to press.
            auto skill = ConfigMgr::I()->GetSkillcfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Skill));
            if (skill && skill->isPassive != 1 && Tap(stick, "btn_AddSpeed")) ++m_skills;
        }
    }
    // A finger that is down needs a touch in each frame; this supplies it when the heading draw
    // above did not.
    if (m_stickDown && !moved) {
        // Zero is a valid heading, hence the -1 for none. After a guide prompt the heading is
        // still pending and is used here.
        if (m_pendingAngle >= 0) {
            const float a = m_pendingAngle;
            m_pendingAngle = -1;
            Finger(next, m_pressAt + engine::Vector2{std::cos(a) * kStickReach, std::sin(a) * kStickReach}, engine::TouchPhase::Moved);
        } else {
            Finger(next, m_stickAt, engine::TouchPhase::Stationary);
        }
    }

    BallModel* ball = MapCtrl::I()->GetBallModel();
    if (!ball || !ball->GetGameObject() || !ball->GetGameObject()->ActiveInHierarchy()) return;
    const float d = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), hero->GetTransform()->GetPosition());
    auto s = ConfigMgr::I()->settingConfig;
    // Without settings the band is 2.0 + 1.5 = 3.5.
    const float band = (s ? s->hitTheShuttleScope : 2.0f) + kGuardMargin;
    if (d > kApproachReset) m_approachSeen = false;
    // Decides once per approach, and only while the ball closes in. A ball going from 5 to 3.4
    // triggers it; drifting out to 6 and back does not, as only a distance above 8 clears the
    // flag.
    if (!m_approachSeen && d <= band && d < m_lastDistance) {
        m_approachSeen = true;
        // A cooling button cannot guard: the approach is missed.
        if (unit(m_rng) < m_missChance || stick->AttackCooling() || !Tap(stick, "btn_Atk")) ++m_misses;
        else ++m_guards;
    }
    m_lastDistance = d;
}

} // namespace Arena
