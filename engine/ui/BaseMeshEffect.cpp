/*
 * Looks the graphic up anew at each enable and disable to mark its vertices dirty; an object
 * without one is left alone.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const { return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

} // namespace engine
