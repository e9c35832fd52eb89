#pragma once

#include "framework/data/CipherKeys.h"

#include <string_view>

namespace GameFramework {

/// Named constants of file names, the main scene and the cipher's text keys. The keys are the
/// defaults of CipherKeys, which holds the values a build actually uses.
class GameConst {
public:
    GameConst() = delete;

    /// Text key of the XXTEA cipher for local data files.
    static constexpr std::string_view LocalDataKey = CipherKeys::DefaultLocalDataKey;
    /// Text key of the XXTEA cipher for packaged text and bundles.
    static constexpr std::string_view PackageKey = CipherKeys::DefaultPackageKey;
    /// Default text key of enciphered configuration bundles.
    static constexpr std::string_view ConfigBundleKey = CipherKeys::DefaultConfigBundleKey;
    /// File of the user-data preference store (in GamePath::UserDataPath).
    static constexpr std::string_view UserDataFileName = "UserData.txt";
    /// Name of the game's main scene.
    static constexpr std::string_view MineGameMainScene = "MineGameMain";
    static constexpr int ReportIntervalTimes = 30;
    /// File name of the keyword map in streaming assets.
    static constexpr std::string_view KeywordEncryption = "buildpackege";
    /// File name of the game-information table in streaming assets (read by the platform layer).
    static constexpr std::string_view GameInfoFileName = "GADConfig";
    static constexpr std::string_view GPGameAssetsPackName = "_AssetPack";
};

} // namespace GameFramework
