/*
 * Switches an image between no custom material and a grey one, held in a cache that is shared by
 * all callers and lives as long as the program.
 */
#include "game/support/GreyMaterial.h"

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

#include <map>
#include <string>

namespace Proj_ylm {

void SetGreyMaterial(engine::Image* image, bool gray, std::string_view path, std::string_view caller) {
    if (!image) return;
    if (!gray) {
        image->SetMaterial(nullptr);
        return;
    }
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, engine::Ref<engine::Material>, std::less<>> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(std::string(path), engine::Ref<engine::Material>()).first;
    // A failed load leaves the entry empty, so the next call tries again.
    if (!it->second) it->second = engine::Resources::Load<engine::Material>(path);
    if (!it->second) {
        engine::Debug::LogError(std::string(caller) + ": the grey material " + std::string(path) + " is missing");
        return;
    }
    image->SetMaterial(it->second.Get());
}

} // namespace Proj_ylm
