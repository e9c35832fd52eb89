/*
 * Plays the coin effect as a routine per kill that launches pooled coins one after another. Each
 * coin runs a tween sequence, scatter then bounce, whose final callback registers an update
 * handler that steers it to the receiver. Coins, sequences, spins, handler ids and routines are
 * kept in lists shared by all flights, and Rest empties them together. The steps hold weak
 * references and test them, because a coin or receiver can go away between frames.
 */
#include "game/data/meta/KillMoveGoldCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/player/Player.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/UpdateManager.h"
#include "game/data/hub/MVRModule.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRMathfTool.h"
#include "game/support/ResourceManager.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Proj_ylm {

namespace tw = platform::tween;
using engine::Vector3;

namespace {

/// A point along the polyline `points` at fraction `t` of its length.
Vector3 AlongPath(const std::vector<Vector3>& points, float t) {
    // No points give the zero vector, and a single point is its own answer for any t.
    if (points.size() < 2) return points.empty() ? Vector3{} : points.front();
    std::vector<float> lengths;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lengths.push_back(Vector3::Distance(points[i - 1], points[i]));
        total += lengths.back();
    }
    float left = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // Example on one axis with points 0, 2 and 6 at t = 0.5: the total is 6 and left is 3; the
        // first segment uses up 2, the remaining 1 is a quarter of the second, and the result is
        // 3. The last segment takes whatever remains, so rounding cannot run past the end.
        if (left <= lengths[i] || i + 1 == lengths.size()) {
            // A zero-length segment counts as completed, which avoids dividing by zero.
            const float f = lengths[i] > 0 ? std::min(left / lengths[i], 1.0f) : 1.0f;
            return points[i] + (points[i + 1] - points[i]) * f;
        }
        left -= lengths[i];
    }
    return points.back();
}

} // namespace

void KillMoveGoldCtr::Sound(int id) {
    if (PlaySound) PlaySound(id);
    else MVRModule::Audio()->PlaySound(id);
}

void KillMoveGoldCtr::MoveGold(const Vector3& victimPos, engine::Transform* receiver, bool receiverIsPlayer) {
    isPleyer = receiverIsPlayer;
    const Vector3 centre = victimPos + Vector3{0, 1, 0};
    // Routines that ran to their end are dropped here, so the list does not keep growing between
    // resets.
    std::erase_if(routines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    routines.push_back(GameFramework::UpdateManager::Instance()->StartRoutine(Flight(centre, engine::Ref<engine::Transform>(receiver))));
}

engine::Routine KillMoveGoldCtr::Flight(Vector3 centre, engine::Ref<engine::Transform> receiver) {
    co_await engine::WaitForSeconds(0.5f);
    for (int i = 0; i < CoinsPerFlight; ++i) {
        engine::Task<engine::GameObject*> fetch = ResourceManager::Instance()->GetObjectFromPool(CoinPool, true, CoinsPerFlight);
        engine::GameObject* got = co_await fetch;
        if (!got) co_return;
        engine::Ref<engine::GameObject> coin(got);
        // Listed before the next wait, so a Rest during that wait can still return the coin to its
        // pool.
        coins.push_back(coin);
        got->GetTransform()->SetPosition(centre);
        co_await engine::WaitForSeconds(0.1f);
        if (!coin) co_return;  // reset while waiting

        if (engine::Transform* spinning = coin->GetTransform()->Find("goldObj")) {
            engine::Ref<engine::Transform> spinRef(spinning);
            auto start = std::make_shared<engine::Quaternion>(spinning->GetRotation());
            auto spin = tw::Tweens::To([] { return 0.0f; },
                                       [spinRef, start](const float& angle) {
                                           // The angle is applied to the stored starting rotation
                                           // rather than to the current one, so turns do not add
                                           // up from frame to frame.
                                           if (spinRef) spinRef->SetRotation(engine::Quaternion::AngleAxis(angle, Vector3::Forward()) * *start);
                                       },
                                       360.0f, 2.0f);
            // Loops without end, so it has to be in spins for Rest to stop it.
            spin->SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Restart);
            spins.push_back(spin);
            rotTweent = spin;
        }

        const int r = GameFramework::RandomHelper::Random(3, 8);
        const float a = static_cast<float>(GameFramework::RandomHelper::Random(0, 360)) * std::numbers::pi_v<float> / 180.0f;
        // With r = 4 and an angle of 90 degrees the coin lands 4 units along z from the centre.
        // The control point is then 2 units along z and 5 units up, which bends the path into an
        // arc.
        const Vector3 landing = centre + Vector3{r * std::cos(a), 0, r * std::sin(a)};
        const Vector3 control = (centre + landing) * 0.5f + Vector3{0, 5, 0};
        std::vector<Vector3> path{centre};
        for (const Vector3& p : MVRMathfTool::GetBezierPointArray(centre, control, landing, 5)) path.push_back(p);

        engine::Ref<engine::Transform> body(coin->GetTransform());
        auto follow = tw::Tweens::To([] { return 0.0f; },
                                     [body, path](const float& t) {
                                         if (body) body->SetPosition(AlongPath(path, t));
                                     },
                                     1.0f, ScatterSeconds);
        // Linear easing over a fraction of the path's length keeps the coin at an even speed along
        // the curve.
        follow->SetEase(tw::Ease::Linear);
        auto bounceFrom = std::make_shared<float>(0.0f);
        auto bounce = tw::Tweens::To([] { return 0.0f; },
                                     [body, bounceFrom](const float& f) {
                                         if (!body) return;
                                         Vector3 p = body->GetLocalPosition();
                                         p.y = *bounceFrom + f;
                                         body->SetLocalPosition(p);
                                     },
                                     0.5f, 0.2f);
        // Five legs of 0.2 s, up, down, up, down, up, take 1 s and finish 0.5 above the height the
        // bounce started from.
        bounce->SetLoops(5, tw::LoopType::Yoyo);
        const bool last = i == CoinsPerFlight - 1;
        auto sequence = tw::Tweens::NewSequence();
        sequence->Append(follow);
        // The landing height is read only once the scatter is over; the bounce adds its offset to
        // this value, which is still 0 while the sequence is being built.
        sequence->AppendCallback([body, bounceFrom] {
            if (body) *bounceFrom = body->GetLocalPosition().y;
        });
        sequence->Append(bounce);
        // Homing starts after the position tweens have finished, so the two do not write the
        // coin's position in the same frame.
        sequence->AppendCallback([this, coin, receiver, last] { StartHoming(coin, receiver, last); });
        flights.push_back(sequence);
        sequence->Play();
        if (isPleyer) Sound(ScatterSound);
    }
}

void KillMoveGoldCtr::StartHoming(engine::Ref<engine::GameObject> coin, engine::Ref<engine::Transform> receiver, bool last) {
    // The handler needs its own id to remove itself, but AddHandle returns that id only after the
    // lambda exists; the shared int bridges the gap. Its address also serves as the handler's key.
    auto id = std::make_shared<int>(-1);
    const void* key = id.get();
    *id = GameFramework::UpdateManager::AddHandle(GameFramework::UpdateHandle::From(key, "KillMoveGoldCtr.Homing", [this, coin, receiver, last, id] {
        auto stop = [this, id] {
            GameFramework::UpdateManager::RemoveHandleById(*id);
            std::erase(homing, *id);
        };
        if (!coin) return stop();
        if (!receiver) {
            // The receiver went away: the flight ends here.
            stop();
            if (last) Rest();
            return;
        }
        engine::Transform* body = coin->GetTransform();
        const Vector3 target = receiver->GetPosition();
        // Speed times the fixed step: at 60 and a step of 0.02 s the coin moves up to 1.2 units
        // per update.
        Vector3 p = Vector3::MoveTowards(body->GetPosition(), target, GoldSpeed * engine::Time::FixedDeltaTime());
        // Keeps the coin at least 1 above height 0. For a receiver standing at height 0 the
        // distance can therefore not fall below 1, so the arrival radius of 1.2 has to stay larger
        // than that.
        p.y = std::max(p.y, 1.0f);
        body->SetPosition(p);
        if (Vector3::Distance(p, target) >= 1.2f) return;
        if (isPleyer) Sound(ArriveSound);
        // Removes this handler's id from the list before Rest walks through it.
        stop();
        if (last) Rest();
    }));
    homing.push_back(*id);
}

void KillMoveGoldCtr::Rest() {
    // Sequences go first, so none is left to start homing for a coin that is about to return to
    // the pool.
    for (auto& sequence : flights)
        if (sequence) sequence->Kill();
    flights.clear();
    for (int id : homing) GameFramework::UpdateManager::RemoveHandleById(id);
    homing.clear();
    if (engine::Player::Current()) {
        for (const engine::RoutineHandle& h : routines)
            if (h.IsRunning()) GameFramework::UpdateManager::Instance()->StopRoutine(h);
    }
    routines.clear();
    for (auto& coin : coins)
        if (coin) ResourceManager::Instance()->ReturnObjectToPool(coin.Get());
    coins.clear();
    for (auto& spin : spins)
        if (spin) spin->Kill();
    spins.clear();
    if (rotTweent) rotTweent->Kill();
    rotTweent.reset();
}

} // namespace Proj_ylm
