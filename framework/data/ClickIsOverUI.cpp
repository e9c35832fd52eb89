/*
 * Answers whether UI lies under a screen point by raycasting into a fresh local list and checking
 * it for hits. One overload asks a single canvas's raycaster, the other the current event system.
 */
#include "framework/data/ClickIsOverUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace GameFramework {

ClickIsOverUI& ClickIsOverUI::Instance() {
    static ClickIsOverUI instance;
    return instance;
}

bool ClickIsOverUI::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vector2 screenPosition) const {
    if (!canvas) return false;
    engine::BaseRaycaster* raycaster = canvas->GetComponent<engine::BaseRaycaster>();
    if (!raycaster) return false;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(engine::PointerEventData{screenPosition}, results);
    return !results.empty();
}

bool ClickIsOverUI::IsPointerOverUIObject(engine::Vector2 screenPosition) const {
    engine::EventSystem* system = engine::EventSystem::Current();
    // Opposite fallback to the canvas overload: with no event system the point counts as covered
    // by UI.
    if (!system) return true;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(engine::PointerEventData{screenPosition}, results);
    return !results.empty();
}

} // namespace GameFramework
