/*
 * Defines the settings component's destructor out of line, with default behaviour.
 */
#include "game/core/CombatSettings.h"

namespace Proj_ylm {

CombatSettings::~CombatSettings() = default;

} // namespace Proj_ylm
