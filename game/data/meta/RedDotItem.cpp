/*
 * Switches the marker object on or off, skipping an empty reference.
 */
#include "game/data/meta/RedDotItem.h"

#include "engine/core/GameObject.h"

namespace Proj_ylm {

void RedDotItem::SetRedDotVisible(bool show) {
    if (engine::GameObject* marker = redObj.Get()) marker->SetActive(show);
}

} // namespace Proj_ylm
