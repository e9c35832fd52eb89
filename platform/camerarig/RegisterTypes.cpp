/*
 * Describes both camera components to the engine's type registry, with their base type and named
 * fields.
 */
#include "platform/camerarig/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"

namespace platform::camerarig {

void RegisterTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // m_priority is private; the friend declaration in VirtualCamera opens it to this function, so
    // name and namespace must match.
    r.Register<VirtualCamera>()
        .Base<engine::Behaviour>()
        .Field("m_Priority", &VirtualCamera::m_priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
    r.Register<CameraBrain>().Base<engine::Behaviour>().Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
}

} // namespace platform::camerarig
