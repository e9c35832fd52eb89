#include "framework/data/GamePath.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/data/LoginUserFolder.h"
#include "framework/kernel/CLog.h"

#include <filesystem>

namespace GameFramework {

namespace {

std::function<std::string()>& UserIdSourceSlot() {
    static std::function<std::string()> source;
    return source;
}

void CreateWhenMissing(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) std::filesystem::create_directories(folder);
}

std::string BaseFolder() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        return engine::Application::PersistentDataPath() + "/";
    const std::string data = engine::Application::DataPath();
    const std::size_t slash = data.rfind('/');
    return slash == std::string::npos ? std::string() : data.substr(0, slash + 1);
}

std::string StreamingAssetsOfPlatform() {
    const std::string data = engine::Application::DataPath();
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android: return "jar:file://" + data + "!/assets";
    case engine::RuntimePlatform::IPhonePlayer: return "file://" + data + "/Raw";
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
    case engine::RuntimePlatform::OSXPlayer: return data + "/StreamingAssets";
    case engine::RuntimePlatform::WindowsPlayer: return "file://" + engine::Application::StreamingAssetsPath();
    default: return engine::Application::StreamingAssetsPath();
    }
}

} // namespace

GamePath::GamePath() = default;

GamePath& GamePath::Instance() {
    if (!s_instance) {
        // Published only once built: a failed folder creation leaves no half-built singleton.
        std::unique_ptr<GamePath> path(new GamePath());
        path->BuildFixedLayout();
        s_instance = std::move(path);
    }
    return *s_instance;
}

void GamePath::BuildFixedLayout() {
    if (m_initialised) return;
    m_rootPath = BaseFolder() + "LocalFile/";
    m_logPath = m_rootPath + "Log/";
    m_userDataPath = m_rootPath + "UserData/";
    m_assetsDataPath = m_rootPath + "AssetsData/";
    m_streamingAssetsPath = StreamingAssetsOfPlatform();
    CreateWhenMissing(m_rootPath);
    CreateWhenMissing(m_logPath);
    CreateWhenMissing(m_userDataPath);
    CreateWhenMissing(m_assetsDataPath);
    m_initialised = true;
}

std::string GamePath::UserId() {
    const auto& source = UserIdSourceSlot();
    return source ? source() : std::string();
}

void GamePath::ReshMineGameDataPath() {
    GamePath& path = Instance();
    path.m_mineGameDataBasePath = path.m_rootPath + AppSetting::GetMineGameName() + "/";
    const std::string userId = UserId();
    path.m_mineGameDataPath = userId.empty() ? path.m_mineGameDataBasePath : path.m_mineGameDataBasePath + userId + "/";
}

void GamePath::FindMineGamePath() {
    ++findCount;
    ReshMineGameDataPath();
    GamePath& path = Instance();
    CreateWhenMissing(path.m_mineGameDataPath);
    CreateWhenMissing(path.m_mineGameDataBasePath);
    const std::string game = AppSetting::GetMineGameName();
    path.m_patchMainfestPath = path.m_assetsDataPath + game + "/";
    path.m_patchAseetsPath = path.m_assetsDataPath + game + "/Data/";
    CreateWhenMissing(path.m_patchMainfestPath);
    CreateWhenMissing(path.m_patchAseetsPath);
}

void GamePath::CreateUserFolder(const std::string& userId) {
    if (userId.empty()) {
        CLog::FrameworkLog("创建用户文件夹失败，用户ID为空");
        return;
    }
    if (!LoginUserFolder::IsSafeName(userId)) {
        // "..", separators or control characters would put the folder outside the game's.
        CLog::Error("创建用户文件夹失败，用户ID不能作为文件夹名：[" + userId + "]");
        return;
    }
    GamePath& path = Instance();
    CreateWhenMissing(path.m_rootPath + AppSetting::GetMineGameName() + "/" + userId + "/");
}

std::string GamePath::GetXcodeIosPath() {
    CLog::Warning("当前平台不是IOS，此方法返回null");
    return {};
}

void GamePath::SetUserIdSource(std::function<std::string()> source) { UserIdSourceSlot() = std::move(source); }

void GamePath::Reset() { s_instance.reset(); }

} // namespace GameFramework
