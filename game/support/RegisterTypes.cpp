#include "game/support/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Proj_ylm {

void RegisterSupportTypes() {
    [[maybe_unused]] auto& r = engine::TypeRegistry::Instance();
}

} // namespace Proj_ylm
