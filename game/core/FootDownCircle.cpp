/*
 * Draws a ring with an arrow at a target's feet, keeps the arrow pointing at the ball and swaps
 * both sprites when the lock state changes. Show subscribes to the lock messages, builds the
 * objects and starts the turning step; StopRot undoes all three. The message handlers change only
 * sprites and the _locked flag, while TurnToBall changes only the circle's rotation.
 */
#include "game/core/FootDownCircle.h"

#include "engine/math/Quaternion.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateHandle.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIAtlas.h"
#include "framework/ui/UIExtension.h"
#include "game/core/MatchSeams.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {
/// A sprite of the joystick screen's atlas on the ring's renderer.
void SetRingSprite(engine::SpriteRenderer* renderer, const std::string& sprite) {
    GameFramework::UIExtension::SetSpriteImage(renderer, sprite, std::string(GameFramework::UIAtlas::JpyStickUI));
}

constexpr const char* kLocked = "PlayerBelocked";
constexpr const char* kUnlocked = "NotPlayerBelocked";

engine::SpriteRenderer* MakeSprite(const char* name, engine::Transform* parent, const char* sprite, float scale,
                                   const engine::Vector3& euler, const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent, false);
    go->GetTransform()->SetLocalScale({scale, scale, scale});
    go->GetTransform()->SetLocalEulerAngles(euler);
    go->GetTransform()->SetLocalPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    SetRingSprite(renderer, sprite);
    return renderer;
}
} // namespace

FootDownCircle::~FootDownCircle() {
    StopListening();
    if (_updateHandle != -1) GameFramework::UpdateManager::RemoveHandleById(_updateHandle);
}

void FootDownCircle::Show(engine::Transform* target) {
    if (!target) return;
    // The flag keeps a repeated Show from registering the handlers twice.
    if (!_listening) {
        MsgDispatcher::AddEventListener(kLocked, EventHandler::From(this, &FootDownCircle::OnLocked));
        MsgDispatcher::AddEventListener(kUnlocked, EventHandler::From(this, &FootDownCircle::OnUnlocked));
        _listening = true;
    }
    engine::GameObject* circle = engine::GameObject::Create("Circle");
    circle->GetTransform()->SetParent(target, false);
    circle->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    // Sets the world rotation after parenting, so the circle starts level whatever way the target
    // is turned.
    circle->GetTransform()->SetEulerAngles(engine::Vector3::Zero());
    _circle = circle;
    _ring = MakeSprite("Ring", circle->GetTransform(), "Yxjm_pic_weixuanzhong", 0.7f, {90, 0, 0}, {0, 0.01f, 0});
    // The ring is tipped 90 degrees about x, so its local y runs along the circle's forward axis.
    // The arrow's 1.1, scaled by the ring's 0.7, puts it 0.77 ahead of the centre, and turning the
    // circle swings it around.
    _arrow = MakeSprite("Arrow", _ring->GetTransform(), "Yxjm_pic_weixuanzhong_02", 1.1f, {0, 0, 45}, {0, 1.1f, 0});
    _arrow->SetSortingOrder(2);
    // OnUnlocked returns early when already unlocked, so the flag is set first to make it apply
    // the unlocked sprites and leave _locked false.
    _locked = true;
    OnUnlocked();
    StartRot();
}

void FootDownCircle::StartRot() {
    // -1 means no step is registered; any other value means one is running, and a second would
    // turn the circle twice per step.
    if (_updateHandle != -1) return;
    // The step holds `this` as a raw pointer, so it checks the weak reference first and does
    // nothing once _alive has expired.
    std::weak_ptr<int> alive = _alive;
    _updateHandle = GameFramework::UpdateManager::AddFixedHandle(GameFramework::UpdateHandle::From(this, "TurnToBall", [this, alive] {
        if (!alive.expired()) TurnToBall();
    }));
}

void FootDownCircle::StopListening() {
    if (!_listening) return;
    MsgDispatcher::RemoveEventListener(kLocked, EventHandler::From(this, &FootDownCircle::OnLocked));
    MsgDispatcher::RemoveEventListener(kUnlocked, EventHandler::From(this, &FootDownCircle::OnUnlocked));
    _listening = false;
}

// Can be called repeatedly: the handle, the listening flag and the circle reference are each
// tested before use and reset afterwards, which lets a later Show start afresh.
void FootDownCircle::StopRot() {
    if (_updateHandle != -1) GameFramework::UpdateManager::RemoveHandleById(_updateHandle);
    _updateHandle = -1;
    StopListening();
    if (engine::GameObject* circle = _circle.Get()) engine::Object::Destroy(circle);
    _circle.Reset();
    _ring.Reset();
    _arrow.Reset();
}

void FootDownCircle::OnLocked(const GameFramework::ObjectArray*) {
    // A repeated lock message changes nothing, so the sprites are set only on a real change of
    // state.
    if (_locked) return;
    _locked = true;
    if (auto* ring = _ring.Get()) SetRingSprite(ring, "Yxjm_pic_xuanzhong");
    if (auto* arrow = _arrow.Get()) SetRingSprite(arrow, "Yxjm_pic_xuanzhong_02");
}

void FootDownCircle::OnUnlocked(const GameFramework::ObjectArray*) {
    if (!_locked) return;
    _locked = false;
    if (auto* ring = _ring.Get()) SetRingSprite(ring, "Yxjm_pic_weixuanzhong");
    if (auto* arrow = _arrow.Get()) SetRingSprite(arrow, "Yxjm_pic_weixuanzhong_02");
}

void FootDownCircle::TurnToBall() {
    engine::GameObject* circle = _circle.Get();
    // The ball is looked up on every step, so a replaced ball is followed at once; with none, the
    // last heading stays.
    engine::Transform* ball = MatchSeams::GetController().Ball();
    if (!circle || !ball) return;
    engine::Transform* t = circle->GetTransform();
    engine::Vector3 toBall = ball->GetPosition() - t->GetPosition();
    // A zero vector has no direction to look along.
    if (toBall.SqrMagnitude() <= 0.0f) return;
    t->SetRotation(engine::Quaternion::LookRotation(toBall, engine::Vector3::Up()));
    // Keeps only the yaw, so a ball high above the target does not tilt the ring off the ground.
    t->SetLocalEulerAngles({0.0f, t->GetLocalEulerAngles().y, 0.0f});
}

} // namespace Proj_ylm
