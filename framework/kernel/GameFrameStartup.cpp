/*
 * Holds the process's one table of installed operations, built with its entries empty on first
 * use.
 */
#include "framework/kernel/GameFrameStartup.h"

namespace GameFramework {

GameFrameStartup& GameFrameStartup::Installed() {
    static GameFrameStartup installed;
    return installed;
}

} // namespace GameFramework
