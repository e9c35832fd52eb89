#pragma once

#include "engine/routine/Routine.h"
#include "framework/data/ProjectSetting.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// Mode of the running match, as the analytics layer reports it.
enum class MineGameModel { None = 0, LevelModel = 1, InterminableModel = 2, PVPModel = 3, Customize = 4 };

/// Platform the package was released for.
enum class EReleasePlatform { None = 0, RPAndroid = 1, RPGoogle = 2, RPIOS = 3, RPWebGL = 4, RPWebGL_WX = 5, RPWebGL_DY = 6 };

/// Static application and build settings: constants of the bundle layout, switches that other
/// components set at start-up, the streaming-asset paths and URLs of the running game, and the
/// project settings read from streaming assets. Main thread only.
class AppSetting {
public:
    AppSetting() = delete;

    // Bundle layout
    /// Byte offset at which classic enciphered bundles are opened.
    static constexpr int BundleOffset = 512;
    static constexpr int GameFrameRate = 60;
    /// Extension of every bundle name.
    static constexpr std::string_view ExtName = ".pakx";
    /// Folder prefix of sprite-atlas bundles.
    static constexpr std::string_view UIAtlasDir = "UIAtlas/";
    /// Folder of the configuration bundles.
    static constexpr std::string_view ConfigBundleDir = "Data/Config/";
    /// File name of the bundle index.
    static constexpr std::string_view ABFiles = "ABFiles.txt";
    static constexpr std::string_view VersionFile = "Version.txt";
    static constexpr std::string_view BusinessModuleDir = "Script/UI/";
    static constexpr std::string_view CommonGameModule = "CommonGameModule";
    static constexpr std::string_view BundleResDir = "Assets/GameRes/BundleRes/";
    static constexpr std::string_view BundleArtResDir = "Assets/GameRes/ArtRes/";

    // Switches set at start-up
    /// True: the package-backed resource back end; false: the classic bundle modules.
    static inline bool UseNewRes = false;
    /// Release platform; the app-information initialiser sets it at app start.
    static inline EReleasePlatform EPlatformType = EReleasePlatform::None;
    /// Bundles are released (read by the version module).
    static inline bool IsReleaseAB = false;
    static inline bool IsSmallPackage = false;
    /// The app is a collection of games.
    static inline bool IsGameColletion = false;
    /// Name of the running game as the boot stored it; read it through GetMineGameName.
    static inline std::string MineGameName;
    /// Mode of the running match, set with its name when a mode starts.
    static inline MineGameModel mineGameModel = MineGameModel::None;
    static inline std::string mineGameModelName = "None";
    /// The canvas adaptation's reference width is below its reference height.
    static inline bool IsPortrait = false;
    /// Copy of the canvas adaptation's own switch.
    static inline bool isHeightCtrWidthFixedWidth = true;
    /// The notch adaptation found a notch (BangsPixel is not zero).
    static inline bool IsBangs = false;
    /// Height kept free for a notch, in pixels: 85 or 0.
    static inline float BangsPixel = 0.0f;
    /// Game id kept when the app-information manager is given one outside 3000..5000.
    static inline int GameId = 0;
    /// Remote resource root of the web mini-game platform; empty when none.
    static inline std::string Webgl_dy_RemoteURL;
    /// Bundle-index file name of the web dynamic-resource mode.
    static inline std::string DynamicABFile;
    /// Per-game bundle-index file names of the web dynamic-resource mode.
    static inline std::map<std::string, std::string> DynamicABFileList;
    /// A version (release) package.
    static inline bool IsVersionPackage = false;
    /// When true the platform layer skips its calls.
    static inline bool IsIgnoreSDK = false;
    /// The project settings once loaded; none until a load succeeded.
    static inline std::optional<ProjectSetting> PSetting;
    /// Build-version text of test packages, set by the build-version display.
    static inline std::string appBuildTestApkVer;
    /// Folder name of the platform under streaming assets and the persistent folder.
    static inline std::string PlatformName = "Android";

    // Derived names and paths
    /// The stored game name; when none is stored, the name of the folder that holds the data
    /// folder, which is then stored.
    static std::string GetMineGameName();
    /// The app's data path + "/".
    static std::string DataPath();
    /// Persistent data folder + "/" + PlatformName + "/".
    static std::string PersistentDataPath();
    /// "file:///" + PersistentDataPath().
    static std::string PersistentDataURL();
    /// Engine streaming assets + "/" + PlatformName + "/" + the keyword map's folder of the game + "/".
    static std::string StreamingAssetsPath();
    /// The remote root of the web mini-game resource mode when it is on, else StreamingAssetsPath().
    static std::string StreamingAssetsURL();
    /// Same rule as StreamingAssetsURL.
    static std::string ABStreamingAssetsPath();
    /// Absolute form of "ProtoConfig/Product/AssetBundles/" with "/" separators.
    static std::string ExportResBaseDir();
    /// The release platform is RPWebGL_DY; the process's first read logs when it answers true.
    static bool IsXYXNativeMode();
    /// RPWebGL_DY with a remote resource root; the process's first read logs when it answers true.
    static bool IsDYResMode_Web();

    // Project settings
    /// A routine (run it on a host behaviour) that reads "ProjectSetting.json" from the engine's
    /// streaming assets once per process into PSetting. A missing file is a warning and a
    /// broken one an error; either leaves PSetting as it was.
    static engine::Routine LoadProjectSetting();
    /// The project-settings load has finished, successfully or not.
    static bool IsProjectSettingLoaded() { return m_projectSettingLoaded; }

    /// Back to the defaults above, with the project settings unloaded (tests, a new boot).
    static void Reset();

private:
    /// The platform-dependent folder under which a game's streaming assets are found.
    static std::string GameAssetsFolder(const std::string& root);

    static inline bool m_projectSettingLoaded = false;
    static inline bool m_xyxNativeLogged = false;
    static inline bool m_dyResModeLogged = false;
};

} // namespace GameFramework
