#pragma once

#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

/// The app's local folder layout, every folder ending in "/":
///
///   <base>LocalFile/                 RootPath
///   <base>LocalFile/Log/             LogPath
///   <base>LocalFile/UserData/        UserDataPath ("UserData.txt", the platform layer's files)
///   <base>LocalFile/AssetsData/<game>/ and .../<game>/Data/   patch folders of the game
///   <base>LocalFile/<game>/          MineGameDataBasePath (device data of the game)
///   <base>LocalFile/<game>/<user>/   MineGameDataPath (data of the logged-in user)
///
/// The base is the persistent data folder on phones, and the folder that holds the data folder
/// elsewhere. The fixed part is built (and its folders created) when the singleton is first
/// used; the game part is empty until FindMineGamePath or ReshMineGameDataPath runs. The
/// operations are static and act on the singleton. Errors of folder creation are thrown
/// (std::filesystem::filesystem_error). Main thread only.
class GamePath {
public:
    /// The singleton; the first call builds the fixed layout and creates its folders.
    static GamePath& Instance();

    // Fixed layout
    const std::string& RootPath() const { return m_rootPath; }
    const std::string& LogPath() const { return m_logPath; }
    const std::string& UserDataPath() const { return m_userDataPath; }
    /// Streaming assets as a path or URL, by platform (a "jar:file://" address on Android).
    const std::string& StreamingAssetsPath() const { return m_streamingAssetsPath; }
    /// Always "Android".
    static std::string PlatformFolder() { return "Android"; }
    /// The fixed layout has been built.
    bool IsInitialised() const { return m_initialised; }

    // The running game's folders (empty until computed)
    const std::string& MineGameDataBasePath() const { return m_mineGameDataBasePath; }
    /// The user's folder when a user id is stored, else MineGameDataBasePath.
    const std::string& MineGameDataPath() const { return m_mineGameDataPath; }
    const std::string& PatchMainfestPath() const { return m_patchMainfestPath; }
    const std::string& PatchAseetsPath() const { return m_patchAseetsPath; }

    // Operations
    /// Recomputes the game's data folders and creates them, then computes and creates the
    /// game's patch folders.
    static void FindMineGamePath();
    /// Recomputes MineGameDataBasePath and MineGameDataPath from the current game name and
    /// user id; creates nothing.
    static void ReshMineGameDataPath();
    /// Creates RootPath + game + "/" + `userId` + "/" when missing; an empty id only logs.
    static void CreateUserFolder(const std::string& userId);
    /// Logs a warning and answers the empty text: this platform is never iOS.
    static std::string GetXcodeIosPath();

    /// Where the logged-in user's id comes from; empty answers mean no user. Null restores the
    /// default, which knows no user.
    static void SetUserIdSource(std::function<std::string()> source);
    /// Calls of FindMineGamePath in this process.
    static inline int findCount = 0;
    /// Drops the singleton, so the next use builds the layout again (tests, a new boot).
    static void Reset();

private:
    GamePath();
    void BuildFixedLayout();
    static std::string UserId();

    bool m_initialised = false;
    std::string m_rootPath;
    std::string m_logPath;
    std::string m_userDataPath;
    std::string m_assetsDataPath;
    std::string m_streamingAssetsPath;
    std::string m_mineGameDataBasePath;
    std::string m_mineGameDataPath;
    std::string m_patchMainfestPath;
    std::string m_patchAseetsPath;

    static inline std::unique_ptr<GamePath> s_instance;
};

} // namespace GameFramework
