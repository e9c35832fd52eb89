#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/kernel/Any.h"

#include <memory>

namespace Proj_ylm {

/// The ring under the hero with an arrow that points at the ball across the ground; it shows
/// its selected look while the ball is locked on the hero. Owned by the role manager.
class FootDownCircle {
public:
    FootDownCircle() = default;
    /// Stops listening and turning (the ring itself goes with the scene).
    ~FootDownCircle();
    FootDownCircle(const FootDownCircle&) = delete;
    FootDownCircle& operator=(const FootDownCircle&) = delete;

    /// Builds the ring under `target` in its unselected look, listens to the lock messages and
    /// turns the ring toward the ball on every fixed step.
    void Show(engine::Transform* target);
    /// Stops turning and listening and destroys the ring.
    void StopRot();
    void OnLocked(const GameFramework::ObjectArray* args = nullptr);
    void OnUnlocked(const GameFramework::ObjectArray* args = nullptr);
    /// Points the ring at the ball, keeping only its yaw.
    void TurnToBall();

    engine::GameObject* Circle() const { return _circle.Get(); }
    engine::SpriteRenderer* Ring() const { return _ring.Get(); }
    engine::SpriteRenderer* Arrow() const { return _arrow.Get(); }
    bool Locked() const { return _locked; }
    int UpdateHandle() const { return _updateHandle; }

private:
    void StartRot();
    void StopListening();

    engine::Ref<engine::GameObject> _circle;
    engine::Ref<engine::SpriteRenderer> _ring;
    engine::Ref<engine::SpriteRenderer> _arrow;
    bool _locked = false;
    int _updateHandle = -1;
    bool _listening = false;
    /// Lives as long as this object: the hub drops a removed handle only at its next step.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Proj_ylm
