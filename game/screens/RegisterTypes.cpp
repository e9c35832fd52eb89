#include "game/screens/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Proj_ylm {

void RegisterScreensTypes() {
    [[maybe_unused]] auto& r = engine::TypeRegistry::Instance();
}

} // namespace Proj_ylm
