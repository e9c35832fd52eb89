#include "game/data/hub/MVRModule.h"

#include "framework/data/DataManagerPool.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/TimeModule.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/IGameLauncher.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

namespace {

template <class T>
T* ModelOf() {
    auto* pool = GameFramework::DataManagerPool::Instance();
    if (!pool->HasRegistry()) pool->OnInit();
    for (auto* model : pool->Models())
        if (auto* m = dynamic_cast<T*>(model)) return m;
    return pool->AddModel(std::make_shared<T>()).get();
}

constexpr int kAllSteps = (1 << static_cast<int>(StartStep::Config)) | (1 << static_cast<int>(StartStep::Data)) |
                          (1 << static_cast<int>(StartStep::AssetBundle));

} // namespace

MVRGameDataManage* MVRModule::GameData() { return ModelOf<MVRGameDataManage>(); }
MVRLoaclDataManager* MVRModule::LocalData() { return ModelOf<MVRLoaclDataManager>(); }
ConfigMgr* MVRModule::Config() { return ConfigMgr::I(); }
OnlineDataConfig* MVRModule::OnlineData() { return OnlineDataConfig::I(); }
AudioDefine* MVRModule::Audio() { return AudioDefine::I(); }
GameFramework::TimeModule* MVRModule::Time() { return GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>(); }
GameFramework::UIModule* MVRModule::UI() { return GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>(); }
GameFramework::EffectModule* MVRModule::Effect() { return GameFramework::GameFrameEntry::GetModule<GameFramework::EffectModule>(); }
GameFramework::LangModule* MVRModule::Lang() { return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>(); }

void MVRModule::EneterGame(StartStep step) {
    s_steps |= 1 << static_cast<int>(step);
    if (s_started || (s_steps & kAllSteps) != kAllSteps) return;
    s_started = true;
    if (IGameLauncher* launcher = IGameLauncher::Current()) launcher->StartGame();
}

void MVRModule::ResetStartGate() {
    s_steps = 0;
    s_started = false;
}

} // namespace Proj_ylm
