/*
 * Prepares the asset package in one of three play modes and serves asset, scene and prefab loads
 * from it. Init either adopts a package that is already initialised or lets SetupPlayMode start an
 * asynchronous initialisation, whose end arrives in OnInitializeCompleted. Success goes through
 * FinishInit and failure through FailInit, which keeps the error and still calls initCallback. The
 * load methods mostly build a location string and pass it to the package, with callback variants
 * returning a handle and task variants awaiting it.
 */
#include "framework/resources/YOResourcesModule.h"

#include "engine/app/Application.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/log/AsciiText.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/SdkServices.h"
#include "framework/resources/BundleDecryptionServices.h"
#include "framework/resources/CdnRemoteServices.h"
#include "framework/resources/DefaultDeliveryQueryServices.h"
#include "framework/resources/GameQueryServices.h"
#include "platform/bundlepkg/HostParameters.h"
#include "platform/bundlepkg/OfflineParameters.h"
#include "platform/bundlepkg/PackageManifest.h"
#include "platform/bundlepkg/PackageSystem.h"
#include "platform/bundlepkg/SimulationParameters.h"

#include <limits>

namespace GameFramework {

namespace bp = platform::bundlepkg;

namespace {

// Accepts the enum itself or a plain int, which is cast without a range check; any other type
// throws.
TeamType TeamOf(const Any& value) {
    if (const auto* team = value.As<TeamType>()) return *team;
    if (const auto* number = value.As<int>()) return static_cast<TeamType>(*number);
    throw GameFrameworkException("YOResourcesModule Init needs the team type as its second argument.");
}

/// Built-in root of the package content: streaming assets / platform / "ResPackage".
std::string BuiltinRootFolder() {
    return engine::Application::StreamingAssetsPath() + "/" + AppSetting::PlatformName + "/" + "ResPackage";
}

} // namespace

// ---- Initialisation ------------------------------------------------------------------------

void YOResourcesModule::Init(const ObjectArray& args) {
    if (isInit) {
        if (initCallback) initCallback();
        return;
    }
    // The running initialisation reports to the callback stored last.
    if (m_initializing) return;
    // Checked before the package system is touched, so a call with too few arguments or a wrong
    // play mode type changes nothing.
    if (args.size() < 2 || !args[0].Is<int>())
        throw GameFrameworkException("YOResourcesModule Init needs the play mode and the team type.");
    playMode = args[0].Get<int>();
    const TeamType team = TeamOf(args[1]);

    bp::PackageSystem::Initialize();
    bp::PackageSystem::SetOperationBudget(std::numeric_limits<std::int64_t>::max());

    // The package lives for the process: a module made after a host shutdown finds it ready.
    if (auto existing = bp::PackageSystem::GetPackage(std::string(PackageName)); existing && existing->IsInitialized()) {
        package = std::move(existing);
        // An initialised package keeps its play mode, so a request for another one fails. The
        // package pointer is already set by then, and loads still go to the package in its old
        // mode.
        if (package->GetPlayMode() != static_cast<bp::PlayMode>(playMode)) {
            FailInit("the package is already initialised in another play mode");
            return;
        }
        CLog::Log("Kairn InitSuccess");
        m_initFailed = false;
        m_initError.clear();
        FinishInit();
        return;
    }

    std::shared_ptr<bp::PackageOperation> operation;
    try {
        operation = SetupPlayMode(team);
    } catch (const std::logic_error& e) {
        // The package refused to start (it is initialised already, for instance).
        FailInit(e.what());
        return;
    }
    // An unknown play mode gives no operation, although SetupPlayMode has by then fetched or
    // created the package.
    if (!operation) {
        FailInit("unknown play mode " + std::to_string(playMode));
        return;
    }
    // Set before the handler is attached: should the handler run at once, it clears the flag, and
    // setting it afterwards would block every later Init.
    m_initializing = true;
    // The operation can outlive this module, so the handler holds a weak reference to m_alive and
    // checks it before using `this`.
    operation->OnCompleted([alive = std::weak_ptr<bool>(m_alive), this](bp::PackageOperation& done) {
        if (alive.expired()) return;
        OnInitializeCompleted(done);
    });
}

// Gets or creates the package, fills the parameters for playMode and starts the initialisation.
// Returns null for an unknown mode; a std::logic_error from the package is left to Init, which
// turns it into a failed initialisation.
std::shared_ptr<bp::PackageOperation> YOResourcesModule::SetupPlayMode(TeamType team) {
    const std::string name(PackageName);
    package = bp::PackageSystem::GetPackage(name);
    // Only a newly created package is made the default; a retry after a failed start reuses the
    // existing one.
    if (!package) {
        package = bp::PackageSystem::CreatePackage(name);
        bp::PackageSystem::SetDefaultPackage(package);
    }

    std::shared_ptr<bp::PackageParameters> parameters;
    switch (playMode) {
    case HostMode: {
        auto host = std::make_shared<bp::HostParameters>();
        host->DecryptionServices = std::make_shared<BundleDecryptionServices>();
        // The query service takes the package, which is why the package is obtained before the
        // parameters are built.
        host->BuiltinQueryServices = std::make_shared<GameQueryServices>(package);
        host->DeliveryQueryServices = std::make_shared<DefaultDeliveryQueryServices>();
        // Both address arguments get the same value, so there is no separate second server.
        host->RemoteServices = std::make_shared<CdnRemoteServices>(GetHostServerURL(team), GetHostServerURL(team));
        host->BuiltinRootFolder = BuiltinRootFolder();
        parameters = std::move(host);
        break;
    }
    case OfflineMode: {
        auto offline = std::make_shared<bp::OfflineParameters>();
        offline->DecryptionServices = std::make_shared<BundleDecryptionServices>();
        offline->BuiltinRootFolder = BuiltinRootFolder();
        parameters = std::move(offline);
        break;
    }
    case EditorSimulateMode: {
        auto simulation = std::make_shared<bp::SimulationParameters>();
        // Simulation mode needs just the manifest location derived from the package name, with no
        // decryption service or built-in folder.
        simulation->SimulateManifestFilePath = bp::SimulationParameters::SimulateManifestFolder(name);
        parameters = std::move(simulation);
        break;
    }
    default:
        return nullptr;
    }
    return package->InitializeAsync(std::move(parameters));
}

// Joins the team's CDN domain, package name and install version with slashes: "D", "P" and "1.0"
// give "D/P/1.0". No slash is added at the end.
std::string YOResourcesModule::GetHostServerURL(TeamType team) {
    SdkServices& sdk = SdkServices::Get();
    std::string url = sdk.GetGameNewCDNDomainByTeam(team) + "/" + sdk.GetPackageName() + "/" + sdk.GetInstallVersion();
    CLog::Log("GetHostServerURL==" + url);
    return url;
}

void YOResourcesModule::OnInitializeCompleted(bp::PackageOperation& operation) {
    // Cleared before the outcome is reported, because initCallback may call Init again, and that
    // call would be dropped while the flag was set.
    m_initializing = false;
    if (operation.Status() == bp::OperationStatus::Succeeded) {
        CLog::Log("Kairn InitSuccess");
        m_initFailed = false;
        m_initError.clear();
        FinishInit();
        return;
    }
    CLog::Log("Kairn InitFailed");
    FailInit(operation.Error());
}

// isInit is not set, so a later Init tries again. Since initCallback also runs on failure, its
// call means that the attempt has ended, not that it succeeded.
void YOResourcesModule::FailInit(std::string error) {
    m_initFailed = true;
    m_initError = std::move(error);
    CLog::Error("YOResourcesModule: package " + std::string(PackageName) + " failed to initialise: " + m_initError);
    if (initCallback) initCallback();
}

// ---- Callback loads ------------------------------------------------------------------------

bool YOResourcesModule::CheckBundleReadable(std::string_view bundleName, std::string& error) {
    // Tests a bundle by loading one of its assets, after making sure that there is a manifest and
    // that it lists the bundle. The reason goes into `error` only when the result is false.
    const std::shared_ptr<const platform::bundlepkg::PackageManifest> manifest = package ? package->GetManifest() : nullptr;
    if (!manifest) {
        // A stored initialisation error is appended, since a failed start is a likely reason for a
        // missing manifest.
        error = "package " + std::string(PackageName) + " has no manifest" + (m_initError.empty() ? "" : ": " + m_initError);
        return false;
    }
    const platform::bundlepkg::PackageBundle* bundle = manifest->FindBundle(bundleName);
    if (!bundle) {
        error = "the manifest of package " + std::string(PackageName) + " lists no bundle " + std::string(bundleName);
        return false;
    }
    // A bundle without assets offers nothing to load as a test and counts as readable.
    if (bundle->Assets.empty()) return true;
    // This blocks until the first listed asset is loaded. One asset stands for the whole bundle,
    // so the others are not tested.
    const std::shared_ptr<AssetHandle> probe = package->LoadAssetSync(bundle->Assets.front().Location);
    const bool readable = probe->Status() == platform::bundlepkg::OperationStatus::Succeeded;
    if (!readable) error = probe->LastError().empty() ? "bundle " + std::string(bundleName) + " cannot be read" : probe->LastError();
    // Status and error text are read before the release, as the probe must not be relied on
    // afterwards.
    probe->Release();
    return readable;
}

bool YOResourcesModule::CanLoad() const {
    // A package that has not initialised (or failed to) still takes loads and fails their handles.
    if (package) return true;
    CLog::Error("not Initialize");
    return false;
}

// Common path of the callback loads for single assets. The location is used exactly as given, so
// callers fix its case and extension first. Without a package it returns null and the handler is
// not called.
std::shared_ptr<YOResourcesModule::AssetHandle> YOResourcesModule::LoadAssetWithHandler(const std::string& location,
                                                                                       AssetHandler handler, ObjectArray args) {
    if (!CanLoad()) return nullptr;
    std::shared_ptr<AssetHandle> handle = package->LoadAssetAsync(location);
    // Stored before the completion is attached, so the handler finds the arguments even if the
    // load is already finished.
    handle->args = std::move(args);
    // The completion keeps the handle alive, so a caller may drop it before the load ends.
    handle->OnCompleted([handle, handler = std::move(handler)](AssetHandle&) {
        if (handler) handler(handle);
    });
    return handle;
}

std::shared_ptr<YOResourcesModule::AssetHandle> YOResourcesModule::LoadAsset(const std::string& location, AssetHandler handler,
                                                                            ObjectArray args) {
    return LoadAssetWithHandler(engine::AsciiText::Lower(location), std::move(handler), std::move(args));
}

// Same load as LoadAsset, but no handle is returned; the caller reaches it only through the
// handler. No extension is added to the location.
void YOResourcesModule::LoadAssetNoExtName(const std::string& location, AssetHandler handler, ObjectArray args) {
    LoadAssetWithHandler(engine::AsciiText::Lower(location), std::move(handler), std::move(args));
}

std::shared_ptr<YOResourcesModule::AssetHandle> YOResourcesModule::LoadPrefab(const std::string& location, AssetHandler handler,
                                                                             ObjectArray args) {
    // The extension is added before lowering, so "UI/Main" is loaded as "ui/main.prefab".
    return LoadAssetWithHandler(engine::AsciiText::Lower(location + ".prefab"), std::move(handler), std::move(args));
}

std::shared_ptr<YOResourcesModule::AssetHandle> YOResourcesModule::LoadSpriteAtlas(const std::string& atlasName,
                                                                                  AssetHandler handler, ObjectArray args) {
    return LoadAssetWithHandler("UIAtlas/" + atlasName + ".spriteatlas", std::move(handler), std::move(args));
}

std::shared_ptr<YOResourcesModule::SceneHandle> YOResourcesModule::LoadScene(const std::string& sceneName, SceneHandler handler,
                                                                            bool /*isAdditive*/, LoadProgressHandler /*progress*/,
                                                                            ObjectArray args) {
    if (!CanLoad()) return nullptr;
    // "Main" is loaded as "scene/main.scnx". The scene opens in Single mode whatever the caller
    // passes for isAdditive.
    std::shared_ptr<SceneHandle> handle =
        package->LoadSceneAsync("scene/" + engine::AsciiText::Lower(sceneName) + ".scnx", engine::LoadSceneMode::Single, false, 100);
    handle->args = std::move(args);
    handle->OnCompleted([handle, handler = std::move(handler)](SceneHandle&) {
        if (handler) handler(handle);
    });
    return handle;
}

// The location is passed on unchanged, without lowering. As with the other callback loads, the
// completion holds the handle, so the caller may drop it early.
std::shared_ptr<YOResourcesModule::AllAssetsHandle> YOResourcesModule::LoadAllAssets(const std::string& location,
                                                                                    AllAssetsHandler handler) {
    if (!CanLoad()) return nullptr;
    std::shared_ptr<AllAssetsHandle> handle = package->LoadAllAssetsAsync(location);
    handle->OnCompleted([handle, handler = std::move(handler)](AllAssetsHandle&) {
        if (handler) handler(handle);
    });
    return handle;
}

// ---- Queries and unloading -----------------------------------------------------------------

std::string YOResourcesModule::GetBundleName(const std::string& location) const {
    // Without a package the caller gets an empty string and the log gets an error.
    if (!CanLoad()) return {};
    return package->GetBundleName(location);
}

void YOResourcesModule::UnloadUnusedAssets() {
    // Does nothing and logs nothing when there is no package, so it can be called before Init.
    if (package) package->UnloadUnusedAssets();
}

// ---- Typed loads ---------------------------------------------------------------------------

engine::Task<std::shared_ptr<YOResourcesModule::AssetHandle>> YOResourcesModule::GetSpriteByTexture(std::string textureName) {
    // A bare name gets folder and extension: "Icon" becomes "textures/icon.png". A name containing
    // "Textures/", matched with that exact case, is only lowered and must bring its own extension.
    std::string location = textureName.find("Textures/") != std::string::npos ? engine::AsciiText::Lower(textureName)
                                                                                : engine::AsciiText::Lower("Textures/" + textureName + ".png");
    co_return co_await LoadAssetAsync<engine::Texture2D>(std::move(location));
}

// The first argument alone decides what is loaded: "UI/Main" gives "ui/main.prefab". It is taken
// by value, so the text stays valid while the task is suspended.
engine::Task<std::shared_ptr<YOResourcesModule::AssetHandle>> YOResourcesModule::LoadPrefabAsync(std::string assetBundleName,
                                                                                                 std::string /*assetName*/) {
    co_return co_await LoadAssetAsync<engine::GameObjectTemplate>(engine::AsciiText::Lower(assetBundleName + ".prefab"));
}

engine::Task<std::shared_ptr<YOResourcesModule::AssetHandle>> YOResourcesModule::LoadSpriteAtlasAsync(std::string atlasName) {
    // The whole location is lowered, folder included: "Common" is loaded as
    // "uiatlas/common.spriteatlas".
    co_return co_await _LoadAssetAsync<engine::SpriteAtlas>(engine::AsciiText::Lower("UIAtlas/" + atlasName + ".spriteatlas"));
}

// ---- Helpers -------------------------------------------------------------------------------

} // namespace GameFramework
