/*
 * Moves the skin shop's preview root in two ways: a drag turns it by the pointer's horizontal
 * travel, and PlayBallMove sends it round a circle through PathMove. One tween is kept in m_path,
 * and a new circle stops the old one first, since both would set the same position.
 */
#include "game/screens/skins/ChangeSkinMoveLogic.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"
#include "game/screens/results/PathTween.h"
#include "platform/tween/Tween.h"

namespace Proj_ylm {

std::vector<engine::Vector3> ChangeSkinMoveLogic::GetCirclePoints(int count, const engine::Vector3& start, const engine::Vector3& centre) {
    std::vector<engine::Vector3> points;
    if (count <= 0) return points;
    points.push_back(start);
    const engine::Vector3 arm = start - centre;
    for (int i = 1; i < count; ++i) {
        // The first step is 36 degrees and the later ones 18, so with 20 points the last angle is
        // 36 + 18 * 18 = 360 and the circle closes on `start`.
        const float angle = 36.0f + 18.0f * static_cast<float>(i - 1);
        points.push_back(centre + engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * arm);
    }
    return points;
}

void ChangeSkinMoveLogic::PlayBallMove(int /*effectId*/, float x, float y, float z) {
    StopBallAnim();
    engine::Transform* target = m_target.Get();
    if (!target) return;
    engine::Transform* parent = target->GetParent();
    const engine::Vector3 start = (parent ? parent->GetPosition() : engine::Vector3::Zero()) + engine::Vector3{x, y, z};
    const engine::Vector3 centre = start + engine::Vector3::Forward() * 3.0f;
    // PathMove begins at the target's present position, so a root standing elsewhere first travels
    // to `start` within the same duration.
    m_path = PathMove(target, GetCirclePoints(kPathPoints, start, centre), kPathSeconds, PathEase::Linear);
}

void ChangeSkinMoveLogic::StopBallAnim() {
    if (m_path && m_path->IsActive()) m_path->Kill(false);
    m_path.reset();
}

bool ChangeSkinMoveLogic::IsMoving() const { return m_path && m_path->IsActive(); }

void ChangeSkinMoveLogic::Dispose() {
    StopBallAnim();
    m_target = {};
}

void ChangeSkinMoveLogic::Rotate(float dx) {
    engine::Transform* target = m_target.Get();
    if (!target) return;
    target->SetLocalRotation(target->GetLocalRotation() * engine::Quaternion::AngleAxis(-speed * dx, engine::Vector3::Up()));
}

void ChangeSkinMoveLogic::OnBeginDrag(engine::PointerEventData& eventData) { m_lastPointer = eventData.position; }

void ChangeSkinMoveLogic::OnDrag(engine::PointerEventData& eventData) {
    const float dx = eventData.position.x - m_lastPointer.x;
    // Storing the position each time makes the next dx a step, not the whole drag.
    m_lastPointer = eventData.position;
    Rotate(dx);
}

void ChangeSkinMoveLogic::OnDestroy() { StopBallAnim(); }

} // namespace Proj_ylm
