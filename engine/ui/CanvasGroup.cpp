/*
 * Folds the enabled groups found on an object and its ancestors into one effective alpha, raycast
 * or interaction answer, walking upwards from the object itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class Fn>
void ForEachGroup(const GameObject& obj, Fn&& fn) {
    for (Transform* t = obj.GetTransform(); t; t = t->GetParent()) {
        bool stop = false;
        for (const auto& c : t->GetGameObject()->GetAllComponents()) {
            CanvasGroup* g = ComponentAs<CanvasGroup>(c.get());
            if (!g || c->IsDestroyRequested() || !g->IsEnabled()) continue;
            if (!fn(*g)) return;
            // Acted on only after the whole component list, so a second group on the same object
            // still counts.
            stop = stop || g->GetIgnoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float alpha = 1.0f;
    // Alphas multiply: 0.5 under a parent of 0.5 gives 0.25.
    ForEachGroup(obj, [&](const CanvasGroup& g) { alpha *= g.m_alpha; return true; });
    return alpha;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& obj) {
    bool blocks = true;
    // The first group that is off settles it, so returning false ends the walk.
    ForEachGroup(obj, [&](const CanvasGroup& g) { blocks = g.m_blocksRaycasts; return blocks; });
    return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    bool allows = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { allows = g.m_interactable; return allows; });
    return allows;
}

} // namespace engine
