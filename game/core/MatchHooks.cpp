/*
 * Empties the static hook functions, so each one tests as false until assigned again.
 */
#include "game/core/MatchHooks.h"

namespace Proj_ylm {

void MatchHooks::Reset() {
    LoadAnimator = {};
    LoadRoleTemplate = {};
    CameraInitialize = {};
    ChangeCameraToPlayer = {};
    ChangeCameraToMenu = {};
    OrbitYaw = {};
    MainCameraFarClip = {};
    TrackHeroHead = {};
}

} // namespace Proj_ylm
