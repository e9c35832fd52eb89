#include "game/data/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/DataManagerBase.h"
#include "framework/data/ModelRegister.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GameSoundData.h"
#include "engine/core/GameObject.h"
#include "game/data/meta/RedDotItem.h"
#include "game/data/save/MVRLoaclDataManager.h"

namespace Proj_ylm {

void RegisterDataTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Saved data, made by the data-manager pool when the game boots and synchronised with the
    // save-data server when one is in use
    r.Register<MVRLoaclDataManager>().Base<GameFramework::DataManagerBase>().WithAttribute<GameFramework::ModelRegister>(
        GameDefine::MineGameName, true);
    // Badges placed on screen objects
    r.Register<RedDotItemBase>().Base<engine::Behaviour>().Field("redDotTypes", &RedDotItemBase::redDotTypes);
    r.Register<RedDotItem>().Base<RedDotItemBase>().Field("redObj", &RedDotItem::redObj);
    // The sound ids of the toolkit read the tables through this
    GameSoundData::InstallForSounds();
}

} // namespace Proj_ylm
