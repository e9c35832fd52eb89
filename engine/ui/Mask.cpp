/*
 * A mask counts only while active, enabled and accompanied by a Graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::MaskEnabled() const { return IsActiveAndEnabled() && GetGameObject()->GetComponent<Graphic>() != nullptr; }

} // namespace engine
