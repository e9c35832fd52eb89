/*
 * Forwards two start-up steps to the entry that startEntry refers to, configuration loading and
 * then the work before entering the game; without an entry each does nothing.
 */
#include "framework/kernel/IGameStart.h"

#include "framework/kernel/GameStartEntry.h"

namespace GameFramework {

void IGameStart::LoadingUIShow() {
    if (GameStartEntry* entry = startEntry.Get()) entry->LoadConfig();
}

void IGameStart::InitConfigOver() {
    if (GameStartEntry* entry = startEntry.Get()) entry->BeforeEnterGame();
}

} // namespace GameFramework
