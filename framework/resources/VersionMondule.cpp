/*
 * Finds the bundle index of the running game, checks that it lists bundles and installs bundle
 * services built on it. Init starts LoadVersionRoutine, which waits for settings and game
 * information and then takes one of three ways: an index delivered in an asset pack, services
 * cached from an earlier read, or a fresh read from streaming assets. Success sets isInit and
 * calls initCallback; a failed index read is reported to StartupFailure, and the callback is not
 * called. The routines share an alive flag that they check after waiting and before touching the
 * module.
 */
#include "framework/resources/VersionMondule.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/AppSetting.h"
#include "framework/data/FileManager.h"
#include "framework/data/KeywordEncryption.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/AssetPackBundleServices.h"
#include "framework/resources/ResourcesModule.h"

#include <exception>
#include <utility>

namespace GameFramework {

namespace {

constexpr const char* kCompleteLog = "初始化VersionMondule完成";
constexpr const char* kPackIndexEmpty = "谷歌资源abfile文件为空";

/// Local folders are read through the web request as file addresses, like the other start-up loads.
std::string AsAddress(std::string path) {
    if (path.find("://") == std::string::npos) path = "file://" + path;
    return path;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: "x" to "xx" turns "x/x" into "xx/xx". `from` must not be empty, since an empty
// one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The routines hold their own copies of this pointer, so the flag can still be read after the
// module is gone.
VersionMondule::~VersionMondule() { *m_alive = false; }

const std::shared_ptr<IBundleServices>& VersionMondule::InstalledBundleServices() { return ResourcesModule::bundleServices(); }

std::shared_ptr<StreamingBundleServices> VersionMondule::CachedServices(std::string_view gameName) {
    const auto it = m_servicesCache.find(gameName);
    return it == m_servicesCache.end() ? nullptr : it->second;
}

// A module's own m_services and isInit are untouched, so an initialised module still completes at
// once in Init. After a Shutdown, the next Init finds no cached entry and reads the index again.
void VersionMondule::ResetServices() {
    m_servicesCache.clear();
    ResourcesModule::SetBundleServices(nullptr);
}

void VersionMondule::Init(const ObjectArray& /*args*/) {
    if (isInit) {
        if (initCallback) initCallback();
        return;
    }
    // With UseNewRes no index is read and no bundle services are installed here.
    if (AppSetting::UseNewRes) {
        FinishInit();
        return;
    }
    UpdateManager::Instance()->StartRoutine(LoadVersionRoutine(m_alive));
}

engine::Routine VersionMondule::LoadVersionRoutine(std::shared_ptr<bool> alive) {
    co_await KeywordEncryption::LoadKeywords();
    co_await AppSetting::LoadProjectSetting();
    SdkServices& sdk = SdkServices::Get();
    if (!sdk.IsGameInfoLoaded()) {
        const std::function<bool()> loaded = [] { return SdkServices::Get().IsGameInfoLoaded(); };
        co_await engine::WaitUntil(loaded);
    }
    // Up to this point only static services are used, so one check after all three waits is
    // enough.
    if (!*alive) co_return;

    // Copied so that the pack query and the cache lookup after the next wait use the same name,
    // even if the setting changes meanwhile.
    const std::string gameName = AppSetting::MineGameName;
    const GPAssetPackType packType = SdkServices::Get().GetGameAssetType(gameName);
    if (packType != GPAssetPackType::Disable) {
        co_await LoadAssetPackIndexRoutine(alive, packType);
        co_return;
    }
    co_await engine::NextFrame();
    if (!*alive) co_return;

    // After a Shutdown, a second Init for the same game ends here: the cache outlives the module,
    // so the index is not downloaded again.
    if (auto cached = CachedServices(gameName)) {
        m_services = std::move(cached);
        CompleteVersion();
        co_return;
    }
    // The streaming read runs as a routine of its own and this one ends without waiting for it,
    // unlike the asset pack branch above, which is awaited.
    UpdateManager::Instance()->StartRoutine(LoadStreamingIndexRoutine(alive));
}

engine::Routine VersionMondule::LoadAssetPackIndexRoutine(std::shared_ptr<bool> alive, GPAssetPackType packType) {
    CLog::FrameworkLog("资源进行了谷歌资源分包");
    const std::string gameName = AppSetting::MineGameName;
    co_await engine::WaitForSeconds(0.5f);
    if (!*alive) co_return;

    std::string packRoot = SdkServices::Get().GetGoogleAssetPath(gameName);
    // Without a pack folder the start-up stops here: isInit stays false and initCallback is not
    // called.
    if (packRoot.empty()) {
        StartupFailure::Report("谷歌资源未下载完成");
        SdkServices::Get().ShowToast("警告：谷歌资源未下载完成");
        co_return;
    }

    std::string text;
    std::string failure;  // the index file and why it gave no text
    if (packType == GPAssetPackType::InstallTime) {
        // An install-time pack lies inside the installed application. A root of "assets/game"
        // becomes the streaming assets path followed by "/game", and this changed root is also
        // what the services receive below.
        packRoot = ReplaceAll(packRoot, "assets", engine::Application::StreamingAssetsPath());
        const std::string indexPath = packRoot + "/" + std::string(IndexFileName);
        CLog::FrameworkLog("开始加载谷歌分包资源abfile文件:" + indexPath);
        const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(AsAddress(indexPath));
        const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
        co_await *operation;
        if (!*alive) co_return;
        if (request->GetResult() != engine::WebRequestResult::Success) {
            CLog::Error("加载谷歌资源abfile错误：" + request->GetError());
            failure = indexPath + "：" + request->GetError();
        } else {
            // Exceptions are caught here so that text stays empty and the common check below
            // reports the failure, with the reason kept in `failure`.
            try {
                text = FileManager::Instance()->DecryptString(request->GetData());
            } catch (const std::exception& e) {
                CLog::Error("加载谷歌资源abfile错误：" + std::string(e.what()));
                failure = indexPath + "：" + e.what();
            }
        }
    } else {
        // Other pack types are read straight from disk. Nothing is awaited in this branch, so the
        // alive check made above still holds.
        const std::string indexPath = packRoot + "/" + std::string(IndexFileName);
        CLog::FrameworkLog("开始读取abfile文件Ondemand:" + indexPath);
        try {
            text = FileManager::Instance()->ReadFilByEncrypt(indexPath);
            if (text.empty()) failure = indexPath + "：文件不存在或为空";
        } catch (const std::exception& e) {
            CLog::Error("加载谷歌资源abfile错误：" + std::string(e.what()));
            failure = indexPath + "：" + e.what();
        }
    }

    if (text.empty()) {
        // Reached when an install-time index was downloaded and decrypted without error but gave
        // no text; the other cases have already stored a reason.
        if (failure.empty()) failure = packRoot + "/" + std::string(IndexFileName) + "：文件为空";
        StartupFailure::Report(std::string(kPackIndexEmpty) + "：" + failure);
        co_return;
    }
    // This manifest is parsed only for the check and then dropped; the services are given the text
    // itself.
    const std::string unusable = UnusableIndex(PatchManifest(text));
    if (!unusable.empty()) {
        StartupFailure::Report(std::string(kPackIndexEmpty) + "：" + packRoot + "/" + std::string(IndexFileName) + "：" + unusable);
        co_return;
    }
    // Init already returned early with UseNewRes set, so this test matters only if the setting
    // changed while the routine was waiting. m_services is not set on this path.
    if (!AppSetting::UseNewRes)
        ResourcesModule::SetBundleServices(std::make_shared<AssetPackBundleServices>(text, packRoot, packType));
    // The flag is set after the services are installed and before the callback, so whatever the
    // callback starts finds a finished module.
    isInit = true;
    CLog::FrameworkLog(kCompleteLog);
    if (initCallback) initCallback();
}

engine::Routine VersionMondule::LoadStreamingIndexRoutine(std::shared_ptr<bool> alive) {
    const std::string gameName = AppSetting::MineGameName;
    for (const auto& [game, file] : AppSetting::DynamicABFileList) CLog::Log("gameName[" + game + "] abfile[" + file + "]");

    std::string url = AppSetting::StreamingAssetsURL() + std::string(IndexFileName);
    // In web mode the index name is chosen in order: the game's entry in DynamicABFileList, then
    // DynamicABFile if it is set, then the standard name.
    if (AppSetting::IsDYResMode_Web()) {
        if (const auto it = AppSetting::DynamicABFileList.find(gameName); it != AppSetting::DynamicABFileList.end()) {
            url = AppSetting::StreamingAssetsURL() + it->second;
            CLog::Log("DynamicABFileList=" + it->second);
        } else if (!AppSetting::DynamicABFile.empty()) {
            url = AppSetting::StreamingAssetsURL() + AppSetting::DynamicABFile;
            CLog::Log("DynamicABFile=" + AppSetting::DynamicABFile);
        }
    }

    engine::Debug::Log("StreamingABFiles" + url);
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(AsAddress(url));
    const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    co_await *operation;
    if (!*alive) co_return;
    if (request->GetResult() != engine::WebRequestResult::Success) {
        StartupFailure::Report("加载ABFileStreaming错误：" + request->GetError());
        co_return;
    }

    std::string text;
    // Release bundles come with an encrypted index; otherwise the response is used as plain text.
    if (AppSetting::IsReleaseAB) {
        try {
            text = FileManager::Instance()->DecryptString(request->GetData());
        } catch (const std::exception& e) {
            StartupFailure::Report("加载ABFileStreaming错误：" + url + "：" + e.what());
            co_return;
        }
        engine::Debug::Log("ABFileStreaming正式：");
    } else {
        text = request->GetText();
        engine::Debug::Log("ABFileStreaming测试：");
    }

    auto services = std::make_shared<StreamingBundleServices>();
    // Must come before the check below, which dereferences the manifest that this call reads.
    services->ReadStreamingPatchManifest(text);
    if (const std::string unusable = UnusableIndex(*services->Manifest()); !unusable.empty()) {
        StartupFailure::Report("加载ABFileStreaming错误：" + url + "：" + unusable);
        co_return;
    }
    // Copied rather than moved, because the cache takes the other reference below. If the game is
    // already cached, the old entry stays there while this module uses the new services.
    m_services = services;
    if (m_servicesCache.contains(gameName))
        CLog::Warning("已经缓存了ABFile文件，又重新加载了一遍");
    else
        m_servicesCache.emplace(gameName, std::move(services));
    CompleteVersion();
}

// Common end of the cached and the freshly read streaming index; m_services must be set before the
// call.
void VersionMondule::CompleteVersion() {
    if (!AppSetting::UseNewRes) ResourcesModule::SetBundleServices(m_services);
    isInit = true;
    CLog::FrameworkLog(kCompleteLog);
    if (initCallback) initCallback();
}

std::string VersionMondule::UnusableIndex(const PatchManifest& index) {
    // Nothing can be opened through an index without bundles: the boot's own manifest and
    // configuration bundle are missing from it, so it is refused here, where its name is known.
    return index.DicPatchInfo().empty() ? "索引中没有可用的资源包（文件为空、被截断或已损坏）" : std::string();
}

} // namespace GameFramework
