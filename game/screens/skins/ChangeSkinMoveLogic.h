#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

/// On the skin shop's preview image: a horizontal drag turns the preview root about its own
/// vertical axis, and a ball effect sends the root once round a circle of radius 3.
class ChangeSkinMoveLogic : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
    ENGINE_TYPE("Proj_ylm.ChangeSkinMoveLogic")

public:
    /// Points of the circle path.
    static constexpr int kPathPoints = 20;
    /// Seconds of one turn round the circle.
    static constexpr float kPathSeconds = 0.5f;

    /// Degrees per pixel of horizontal drag.
    float speed = 0.3f;

    void SetTarGetObj(engine::Transform* target) { m_target = target; }
    engine::Transform* Target() const { return m_target.Get(); }
    /// Sends the target round the circle that starts at its parent's world position plus
    /// (x, y, z); a running circle ends where it is first. `effectId` is not used.
    void PlayBallMove(int effectId, float x, float y, float z);
    /// Ends the circle motion where it is.
    void StopBallAnim();
    /// Ends the circle motion and forgets the target.
    void Dispose();
    bool IsMoving() const;

    /// Turns the target by -speed * dx degrees about its own vertical axis.
    void Rotate(float dx);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    /// `count` points: `start`, then `start` turned about `centre` round the world up axis by
    /// 36 + 18 * (i - 1) degrees for i from 1.
    static std::vector<engine::Vector3> GetCirclePoints(int count, const engine::Vector3& start, const engine::Vector3& centre);

protected:
    void OnDestroy() override;

private:
    engine::Vector2 m_lastPointer;
    engine::Ref<engine::Transform> m_target;
    std::shared_ptr<platform::tween::Tween> m_path;
};

} // namespace Proj_ylm
