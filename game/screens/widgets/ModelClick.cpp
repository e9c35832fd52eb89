/*
 * Calls clickEvent on a press, unless needCheck is set and the press is on UI.
 */
#include "game/screens/widgets/ModelClick.h"

#include "framework/data/Utils.h"

namespace GameFramework {

void ModelClick::OnMouseDown() {
    if (needCheck && Utils::IsClickOnUI()) return;
    if (clickEvent) clickEvent();
}

} // namespace GameFramework
