/*
 * Derives the game's folders and addresses from static switches and loads the project settings
 * through a web request. Paths are built anew on each call, so a change of PlatformName or
 * MineGameName shows in later results. The folder helpers end in "/", so a file name can be
 * appended directly. LoadProjectSetting marks the load as finished before it looks at the result,
 * so code polling that flag goes on after a failure too, and PSetting tells whether there are
 * settings to use.
 */
#include "framework/data/AppSetting.h"

#include "engine/app/Application.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"
#include "framework/data/KeywordEncryption.h"
#include "framework/kernel/CLog.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

namespace GameFramework {

namespace {

constexpr std::string_view kProjectSettingFile = "ProjectSetting.json";

/// Reads the project file's text into a new record; throws with the reason when it is not one.
ProjectSetting ParseProjectSetting(std::string_view text) {
    ProjectSetting::RegisterType();
    const JsonReadResult read = Json::Read(text);
    // A failed read may come without an error text, and the general reason keeps the log line from
    // ending empty.
    if (!read.root) throw JsonException(read.error.empty() ? "not a JSON object" : read.error);
    if (read.root->Type() != "object") throw JsonException("not a JSON object");
    std::optional<ProjectSetting> setting = Json::GetT<ProjectSetting>(read.root.get());
    if (!setting) throw JsonException("not a JSON object");
    return std::move(*setting);
}

} // namespace

// ---- Derived names and paths ---------------------------------------------------------------

std::string AppSetting::GetMineGameName() {
    if (!MineGameName.empty()) return MineGameName;
    std::vector<std::string> parts;
    const std::string data = engine::Application::DataPath();
    std::size_t start = 0;
    for (std::size_t slash = data.find('/'); slash != std::string::npos; slash = data.find('/', start)) {
        parts.push_back(data.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(data.substr(start));
    // "/work/Demo/Assets" splits into "", "work", "Demo" and "Assets", so "Demo" is stored. A path
    // without a slash has a single part; the name then stays empty and the next call searches
    // again.
    if (parts.size() >= 2) MineGameName = parts[parts.size() - 2];
    return MineGameName;
}

std::string AppSetting::DataPath() { return engine::Application::DataPath() + "/"; }

std::string AppSetting::PersistentDataPath() {
    return engine::Application::PersistentDataPath() + "/" + PlatformName + "/";
}

std::string AppSetting::PersistentDataURL() { return "file:///" + PersistentDataPath(); }

std::string AppSetting::GameAssetsFolder(const std::string& root) {
    return root + "/" + PlatformName + "/" + KeywordEncryption::GetValue(GetMineGameName()) + "/";
}

std::string AppSetting::StreamingAssetsPath() { return GameAssetsFolder(engine::Application::StreamingAssetsPath()); }

std::string AppSetting::StreamingAssetsURL() {
    // The platform test comes first, so on other platforms IsDYResMode_Web is not called and its
    // single chance to log is not used up.
    if (EPlatformType == EReleasePlatform::RPWebGL_DY && IsDYResMode_Web()) return GameAssetsFolder(Webgl_dy_RemoteURL);
    return StreamingAssetsPath();
}

std::string AppSetting::ABStreamingAssetsPath() { return StreamingAssetsURL(); }

std::string AppSetting::ExportResBaseDir() {
    // The result depends on the process's working directory at the time of the call, and the
    // folder need not exist.
    std::string dir = std::filesystem::absolute("ProtoConfig/Product/AssetBundles/").string();
    std::replace(dir.begin(), dir.end(), '\\', '/');
    return dir;
}

bool AppSetting::IsXYXNativeMode() {
    const bool native = EPlatformType == EReleasePlatform::RPWebGL_DY;
    // Only the process's first read may log: a first read that answers false uses it up.
    if (!m_xyxNativeLogged) {
        m_xyxNativeLogged = true;
        if (native) CLog::Log("启动抖音Native模式,SDK接口将转入小游戏DYISDK");
    }
    return native;
}

bool AppSetting::IsDYResMode_Web() {
    const bool remote = EPlatformType == EReleasePlatform::RPWebGL_DY && !Webgl_dy_RemoteURL.empty();
    // A first call made before Webgl_dy_RemoteURL is set answers false and silences the message
    // for later calls.
    if (!m_dyResModeLogged) {
        m_dyResModeLogged = true;
        if (remote) CLog::Log("抖音Native模式，资源选择放在云存储");
    }
    return remote;
}

// ---- Project settings ----------------------------------------------------------------------

engine::Routine AppSetting::LoadProjectSetting() {
    if (m_projectSettingLoaded) co_return;
    std::string address = engine::Application::StreamingAssetsPath() + "/" + std::string(kProjectSettingFile);
    // Off Android the streaming assets are a plain folder, which a web request reads as a file address.
    if (address.find("://") == std::string::npos) address = "file://" + address;
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    co_await *operation;
    m_projectSettingLoaded = true;
    if (request->GetResult() != engine::WebRequestResult::Success) {
        CLog::Warning("工程设置：" + request->GetError());
        co_return;
    }
    try {
        // Parsing finishes before the assignment, so a throw leaves the earlier value in place.
        PSetting = ParseProjectSetting(request->GetText());
    } catch (const std::exception& e) {
        // The version module waits for this routine, so a broken file ends it like a missing one.
        CLog::Error("工程设置：" + std::string(kProjectSettingFile) + "无法读取，" + e.what());
    }
}

// Repeats the class's initialisers by hand: a static added there needs a line here too, or its old
// value survives the reset. Clearing the two log flags lets each message appear once more.
void AppSetting::Reset() {
    UseNewRes = false;
    EPlatformType = EReleasePlatform::None;
    IsReleaseAB = false;
    IsSmallPackage = false;
    IsGameColletion = false;
    MineGameName.clear();
    mineGameModel = MineGameModel::None;
    mineGameModelName = "None";
    IsPortrait = false;
    isHeightCtrWidthFixedWidth = true;
    IsBangs = false;
    BangsPixel = 0.0f;
    GameId = 0;
    Webgl_dy_RemoteURL.clear();
    DynamicABFile.clear();
    DynamicABFileList.clear();
    IsVersionPackage = false;
    IsIgnoreSDK = false;
    PSetting.reset();
    appBuildTestApkVer.clear();
    PlatformName = "Android";
    m_projectSettingLoaded = false;
    m_xyxNativeLogged = false;
    m_dyResModeLogged = false;
}

} // namespace GameFramework
