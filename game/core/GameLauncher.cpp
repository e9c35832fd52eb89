#include "game/core/GameLauncher.h"

#include "framework/kernel/CLog.h"
#include "game/core/MatchSeams.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/purchase/IapController.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "game/core/GameUI.h"
#include "sdk/user/AppUserManager.h"

namespace Proj_ylm {

void GameLauncher::StartGame() {
    GameFramework::CLog::Log("显示主UI");
    IapController::I()->InitIap(true, true);
    if (MVRModule::SavedFlag(BoolSaved::IsSelectDifficulty)) {
        GameUI::OpenUI("HallUI");
    } else {
        MVRModule::SaveFlag(BoolSaved::IsSelectDifficulty, true);
        MVRModule::GameData()->IsFirstEnterGame(true);
        GameUI::OpenUI("GuideSoloUI", GameFramework::ObjectArray{GameMode::Teaching});
    }
    // The minors' notice along the top of the first screen; the notice itself decides whether
    // this phone shows it.
    if (Sdk::AppUserManager* user = Sdk::AppUserManager::Instance()) user->ShowAntiAddiction(true, 0.0f, "", "");
    MatchSeams::GetCameras().CameraInitialize();
    RazudGameCtrl::I()->OnEnter();
}

} // namespace Proj_ylm
