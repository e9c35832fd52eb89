/*
 * Forwards the script's two callbacks to the boot component, and does nothing when the link is
 * empty.
 */
#include "framework/startup/IGameStart.h"

#include "framework/startup/GameStartEntry.h"

namespace GameFramework {

void IGameStart::LoadingUIShow() {
    if (GameStartEntry* entry = startEntry.Get()) entry->LoadConfig();
}

void IGameStart::InitConfigOver() {
    if (GameStartEntry* entry = startEntry.Get()) entry->BeforeEnterGame();
}

} // namespace GameFramework
