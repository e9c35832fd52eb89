/*
 * Describes the components of game/core to the engine's type registry: for each class its base,
 * the fields that can be set by name and the messages that can be called by name. The camera rig
 * types go first, and below them each class of this namespace that serves as a base comes before
 * the classes derived from it. The quoted names are the registry's keys and need not match the C++
 * member names.
 */
#include "game/core/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/AnimationModel.h"
#include "game/core/AnimatorModel.h"
#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "game/core/CHero.h"
#include "game/core/FastDeployer.h"
#include "game/core/FourHopDeployer.h"
#include "game/core/GhostDeployer.h"
#include "game/core/GhostModel.h"
#include "game/core/RoleSkillMgr.h"
#include "game/core/ThirdSprintDeployer.h"
#include "game/core/CRole.h"
#include "game/core/CameraAxisProvider.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/CombatSettings.h"
#include "game/core/InvincibilityPropModel.h"
#include "game/core/MapModel.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/PropModel.h"
#include "game/core/RazudHUDModel.h"
#include "game/core/WorldCanvasTool.h"
#include "game/core/WeaponModel.h"
#include "platform/camerarig/RegisterTypes.h"

namespace Proj_ylm {

// RazudHUDModel declares this function a friend, which gives the registration access to its
// private path members.
void RegisterCoreTypes() {
    // Has to stay a reference: the entries belong in the shared registry, not in a local copy.
    auto& r = engine::TypeRegistry::Instance();
    // The camera rig's own types are registered before OrbitCameraCtrl, which names
    // platform::camerarig::VirtualCamera as its base.
    platform::camerarig::RegisterTypes();
    // Role template, animation and weapons
    r.Register<AnimationModelClip>()
        .Field("name", &AnimationModelClip::name)
        .Field("length", &AnimationModelClip::length)
        .Field("loop", &AnimationModelClip::loop);
    // The key "_clips" leads to the member m_content. Renaming the member is harmless, whereas
    // changing the key cuts the link to data stored under the old name.
    r.Register<AnimationModel>().Base<engine::Behaviour>().Field("_clips", &AnimationModel::m_content);
    r.Register<AnimatorModel>().Base<engine::Behaviour>();
    // The message name is bound to a method with a different name: a call of "PlayMoveSound" ends
    // in PlayMoveSoundMessage().
    r.Register<WeaponModel>().Base<engine::Behaviour>().Message("PlayMoveSound", &WeaponModel::PlayMoveSoundMessage);
    // Cameras
    r.Register<OrbitCameraCtrl>()
        .Base<platform::camerarig::VirtualCamera>()
        .Field("m_CameraUpAndDown", &OrbitCameraCtrl::m_UpAndDownPath)
        .Field("m_CameraZoomContainer", &OrbitCameraCtrl::m_ZoomContainerPath)
        .Field("m_CameraContainer", &OrbitCameraCtrl::m_ContainerPath)
        .Field("m_CameraAgentTrans", &OrbitCameraCtrl::m_AgentPath)
        .Field("m_ZoomLootAtRot", &OrbitCameraCtrl::m_ZoomLootAtRot)
        .Field("IsOnDrag", &OrbitCameraCtrl::IsOnDrag)
        .Field("OnDragEndDistance", &OrbitCameraCtrl::OnDragEndDistance)
        .Field("m_ZoomSpeed", &OrbitCameraCtrl::m_ZoomSpeed)
        .Field("m_DefaultCameraRot", &OrbitCameraCtrl::m_DefaultCameraRot)
        .Field("m_Duration", &OrbitCameraCtrl::m_Duration);
    // Only the base is given, so this component has no field that can be set by name.
    r.Register<CameraAxisProvider>().Base<engine::Behaviour>();
    r.Register<CameraHeadTrack>()
        .Base<engine::Behaviour>()
        .Field("autoTurnback", &CameraHeadTrack::autoTurnback)
        .Field("lerpSpeed", &CameraHeadTrack::lerpSpeed)
        .Field("useHeadVertical", &CameraHeadTrack::useHeadVertical)
        .Field("useBodyRot", &CameraHeadTrack::useBodyRot);
    r.Register<CameraCtrl>().Base<engine::Behaviour>();
    // Role HUD
    r.Register<WorldCanvasTool>().Base<engine::Behaviour>();
    // The three keys fill path strings, not the references of the same name.
    // RazudHUDModel::Awake() looks the objects up by these paths, so a path that is set later has
    // no effect.
    r.Register<RazudHUDModel>()
        .Base<engine::Behaviour>()
        .Field("killIcon", &RazudHUDModel::m_killIconPath)
        .Field("m_Group", &RazudHUDModel::m_GroupPath)
        .Field("m_GetGold", &RazudHUDModel::m_GetGoldPath);
    // Combat tuning
    r.Register<CombatSettings>().Base<engine::Behaviour>().Field("handAnimCurve", &CombatSettings::handAnimCurve);
    // Map and pick-ups
    r.Register<MapModel>()
        .Base<engine::Behaviour>()
        .Field("bornPoints", &MapModel::bornPoints)
        .Field("goldPropPoints", &MapModel::goldPropPoints)
        .Field("videoPropPoints", &MapModel::videoPropPoints);
    // Like the role HUD, the keys disObj, commonObj and commonImg fill path members, while
    // m_leaveDistance is set directly.
    r.Register<PropModel>()
        .Base<engine::Behaviour>()
        .Field("m_leaveDistance", &PropModel::m_leaveDistance)
        .Field("disObj", &PropModel::disObjPath)
        .Field("commonObj", &PropModel::commonObjPath)
        .Field("commonImg", &PropModel::commonImgPath);
    // Adds only its own text path; the fields shared by pick-ups are registered once, on
    // PropModel.
    r.Register<InvincibilityPropModel>().Base<PropModel>().Field("timeTxt", &InvincibilityPropModel::timeTxtPath);
    r.Register<BallModel>().Base<engine::Behaviour>();
    // Roles
    r.Register<CRole>()
        .Base<engine::Behaviour>()
        .Message("AttackBeginEvent", &CRole::AttackBeginEventMessage)
        .Message("AttackEndEvent", &CRole::AttackEndEventMessage);
    // The hero and the enemies name CRole as their base, where the two attack messages are
    // registered, and need no entries of their own for them.
    r.Register<CHero>().Base<CRole>();
    r.Register<CEnemy>().Base<CRole>();
    // Skills
    r.Register<RoleSkillMgr>().Base<engine::Behaviour>();
    // The common base of the skill deployers. RoleCtrl asks a role for its SkillDeployer
    // components to remove them, so a new kind has to derive from this class to be cleaned up
    // between matches.
    r.Register<SkillDeployer>().Base<engine::Behaviour>();
    r.Register<DoubleHopDeployer>().Base<SkillDeployer>();
    // Builds on the double hop, as ThirdSprintDeployer builds on SprintDeployer. A further kind
    // also needs its name in KnownSkillType() in RoleCtrl.cpp, or CheckSkill() rejects the skill
    // rows that use it.
    r.Register<FourHopDeployer>().Base<DoubleHopDeployer>();
    r.Register<SprintDeployer>().Base<SkillDeployer>();
    r.Register<ThirdSprintDeployer>().Base<SprintDeployer>();
    r.Register<FastDeployer>().Base<SkillDeployer>();
    r.Register<GhostDeployer>().Base<SkillDeployer>();
    // Not a deployer but a plain component, so the removal of deployers between matches doesn't
    // touch it.
    r.Register<GhostModel>().Base<engine::Behaviour>();
}

} // namespace Proj_ylm
