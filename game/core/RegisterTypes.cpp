#include "game/core/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Proj_ylm {

void RegisterCoreTypes() {
    [[maybe_unused]] auto& r = engine::TypeRegistry::Instance();
}

} // namespace Proj_ylm
