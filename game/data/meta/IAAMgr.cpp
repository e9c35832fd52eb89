/*
 * Puts a cover screen up before asking for an interstitial and takes it down by timer. The shown
 * flag and the timer id record what CloseCover has to undo, so calling it again has nothing left
 * to close.
 */
#include "game/data/meta/IAAMgr.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"
#include "framework/ui/UIModule.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/MetaScreens.h"
#include "sdk/ads/AdsManager.h"

namespace Proj_ylm {

void IAAMgr::ShowADInterst(const std::string& place, bool pauseGame) {
    if (m_coverShown) CloseCover();
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    // A cover from an earlier request is already closed by now, even if no interstitial can show.
    if (!ads || !ads->IsCanShowInters()) return;
    m_coverShown = MetaScreens::Open(CoverScreen);
    ads->ShowInterstNew(place, pauseGame);
    m_timer = MVRModule::Time()->AddFrameTimer(CoverSeconds, false, [] { IAAMgr::I()->CloseCover(); });
}

void IAAMgr::CloseCover() {
    if (m_timer >= 0) MVRModule::Time()->RemoveFrameTimer(m_timer);
    m_timer = -1;
    if (m_coverShown)
        if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) ui->CloseForName(CoverScreen);
    m_coverShown = false;
}

} // namespace Proj_ylm
