/*
 * Turns the canvas a little each frame toward the line from the camera to it, and leaves it alone
 * while there is no main camera.
 */
#include "game/core/WorldCanvasTool.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/CameraCtrl.h"

namespace Proj_ylm {

void WorldCanvasTool::Update() {
    CameraCtrl* cameras = CameraCtrl::I();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return;
    engine::Transform* t = GetTransform();
    const engine::Vector3 along = t->GetPosition() - camera->GetTransform()->GetPosition();
    const engine::Quaternion target = engine::Quaternion::LookRotation(along, engine::Vector3::Up());
    // A frame of 0.01 s covers 0.2 of the remaining turn, so 30 degrees shrink by 6.
    t->SetRotation(engine::Quaternion::Slerp(t->GetRotation(), target, engine::Time::DeltaTime() * 20.0f));
}

} // namespace Proj_ylm
