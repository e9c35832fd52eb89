#pragma once

#include "framework/kernel/GPAssetPackType.h"

#include <string>

namespace Sdk {

/// One row of the asset-pack table "/GADConfig".
struct GameInfo {
    int GameIndex = 0;
    /// The key.
    std::string GameName;
    GameFramework::GPAssetPackType GPAssetPackType = GameFramework::GPAssetPackType::Disable;
    std::string GPAssetPackName;
};

} // namespace Sdk
