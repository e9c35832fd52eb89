#include "game/data/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Proj_ylm {

void RegisterDataTypes() {
    [[maybe_unused]] auto& r = engine::TypeRegistry::Instance();
}

} // namespace Proj_ylm
