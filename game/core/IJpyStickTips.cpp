/*
 * Casts the registered screen to its notices; an absent screen gives null.
 */
#include "game/core/IJpyStickTips.h"

#include "game/core/GameUI.h"

namespace Proj_ylm {

IJpyStickTips* IJpyStickTips::Open() { return dynamic_cast<IJpyStickTips*>(GameUI::Get("JpyStickUI")); }

} // namespace Proj_ylm
