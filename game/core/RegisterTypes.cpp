#include "game/core/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/startup/IGameStart.h"
#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "game/core/CHero.h"
#include "game/core/CRole.h"
#include "game/core/GameStart.h"
#include "game/core/InvincibilityPropModel.h"
#include "game/core/MapModel.h"
#include "game/core/PropModel.h"

namespace Proj_ylm {

void RegisterCoreTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Start-up
    r.Register<GameStart>().Base<GameFramework::IGameStart>();
    // Map and pick-ups
    r.Register<MapModel>()
        .Base<engine::Behaviour>()
        .Field("bornPoints", &MapModel::bornPoints)
        .Field("goldPropPoints", &MapModel::goldPropPoints)
        .Field("videoPropPoints", &MapModel::videoPropPoints);
    r.Register<PropModel>()
        .Base<engine::Behaviour>()
        .Field("m_leaveDistance", &PropModel::m_leaveDistance)
        .Field("disObj", &PropModel::disObjPath)
        .Field("commonObj", &PropModel::commonObjPath);
    r.Register<InvincibilityPropModel>().Base<PropModel>();
    r.Register<BallModel>().Base<engine::Behaviour>();
    // Roles
    r.Register<CRole>().Base<engine::Behaviour>();
    r.Register<CHero>().Base<CRole>();
    r.Register<CEnemy>().Base<CRole>();
}

} // namespace Proj_ylm
