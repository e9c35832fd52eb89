/*
 * Holds one replaceable service pointer per seam and hands out a working object in every case, so
 * callers need no null test. Getters read the pointer on each call; a reference kept across a Set
 * or Reset still names the earlier object.
 */
#include "game/core/MatchSeams.h"

#include "game/core/RazudGameCtrl.h"

namespace Proj_ylm {

// The default preloads have nothing to load, so they report their gates done directly; otherwise
// the controller would get no report from them.
void IMatchPreloads::LoadAnimator() { RazudGameCtrl::I()->EnterGame(LoadGameData::LoadAnimator); }
void IMatchPreloads::LoadRoleTemplate() { RazudGameCtrl::I()->EnterGame(LoadGameData::LoadTemplate); }

// With no intro to wait for, the state moves to WaitStart within this call, before it returns to
// the caller.
void IMatchCameras::ChangeCameraToPlayer(engine::Transform* /*target*/) {
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::WaitStart, 0);
}

namespace {
// Each seam answers with the interface's own defaults until the start installs its services.
struct DefaultController final : IMatchController {};
struct DefaultData final : IMatchData {};
struct DefaultDevice final : IMatchDevice {};
struct DefaultPreloads final : IMatchPreloads {};
struct DefaultCameras final : IMatchCameras {};

/// One installed seam, or its defaults.
template <class Seam, class Default>
struct Slot {
    Seam* installed = nullptr;
    Seam& Get() {
        // Built on first use and shared by later calls. Each seam has its own Slot type and so its
        // own default object.
        static Default defaults;
        return installed ? *installed : defaults;
    }
};

Slot<IMatchController, DefaultController> s_controller;
Slot<IMatchData, DefaultData> s_data;
Slot<IMatchDevice, DefaultDevice> s_device;
Slot<IMatchPreloads, DefaultPreloads> s_preloads;
Slot<IMatchCameras, DefaultCameras> s_cameras;
} // namespace

IMatchController& MatchSeams::GetController() { return s_controller.Get(); }
void MatchSeams::SetController(IMatchController* controller) { s_controller.installed = controller; }
IMatchData& MatchSeams::GetData() { return s_data.Get(); }
void MatchSeams::SetData(IMatchData* data) { s_data.installed = data; }
IMatchDevice& MatchSeams::GetDevice() { return s_device.Get(); }
void MatchSeams::SetDevice(IMatchDevice* device) { s_device.installed = device; }
IMatchPreloads& MatchSeams::GetPreloads() { return s_preloads.Get(); }
void MatchSeams::SetPreloads(IMatchPreloads* preloads) { s_preloads.installed = preloads; }
IMatchCameras& MatchSeams::GetCameras() { return s_cameras.Get(); }
void MatchSeams::SetCameras(IMatchCameras* cameras) { s_cameras.installed = cameras; }

// Only forgets the pointers; the services themselves are not destroyed.
void MatchSeams::Reset() {
    s_controller.installed = nullptr;
    s_data.installed = nullptr;
    s_device.installed = nullptr;
    s_preloads.installed = nullptr;
    s_cameras.installed = nullptr;
}

} // namespace Proj_ylm
