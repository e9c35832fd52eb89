// Life cycle, caches and names of the asset-bundle module; the loads are in AssetbundleModuleLoads.cpp.
#include "framework/resources/AssetbundleModule.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/log/AsciiText.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/AssetBundleManager.h"

#include <algorithm>
#include <cctype>

namespace GameFramework {

namespace {
constexpr const char* kInitDone = "AssetbundleModule初始化完成";
constexpr const char* kNoManifest = "的Manifest文件加载失败";
} // namespace

AssetbundleModule::AssetbundleModule() = default;

// Coroutines in flight share the State object, so it outlives the module and they can still read
// this flag after the members are gone.
AssetbundleModule::~AssetbundleModule() { m_state->alive = false; }

// ---- Module contract ----------------------------------------------------------------------

void AssetbundleModule::Init(const ObjectArray& /*args*/) {
    if (isInit) {
        if (initCallback) initCallback();
        return;
    }
    AssetBundleManager::logMode = LogMode::JustErrors;
    AssetBundleManager::Initialize();
    spriteCache.clear();
    textureCache.clear();
    // The routine runs on the UpdateManager, not on the module, and gets its own share of the
    // state so that it can notice the module's end.
    UpdateManager::Instance()->StartRoutine(LoadManifestRoutine(m_state));
}

engine::Routine AssetbundleModule::LoadManifestRoutine(std::shared_ptr<State> state) {
    const int generation = state->generation;
    const std::string gameName = AppSetting::MineGameName;
    const std::shared_ptr<AssetBundleLoadManifestOperation> op = AssetBundleManager::LoadManifest(gameName);
    // The two failures end differently: no operation logs a line and goes through FinishInit,
    // while a manifest still absent after the wait is reported as a startup failure and leaves
    // isInit false.
    if (!op) {
        CLog::AssetBundlesLog(gameName + kNoManifest);
        FinishInit();
        co_return;
    }
    auto ended = WaitForOperation(op, state, generation);
    co_await ended;
    // The module may have been destroyed during the wait, so this test reads only the shared state
    // and must come before any member is touched.
    if (IsStale(*state, generation)) co_return;
    if (!AssetBundleManager::AssetBundleManifestObject()) {
        // Without the manifest no bundle with dependencies opens: the set-up stops here.
        std::string why;
        AssetBundleManager::GetLoadedAssetBundle(gameName, why);
        if (why.empty()) why = "the bundle holds no manifest";
        const std::string detail = AssetBundleManager::LoadErrorDetail(gameName);
        StartupFailure::Report(gameName + kNoManifest + "：" + why + (detail.empty() ? "" : " (" + detail + ")"));
        co_return;
    }
    isInit = true;
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // A Shutdown can also fall within the two frames just waited; initCallback is then not called.
    if (IsStale(*state, generation)) co_return;
    CLog::AssetBundlesLog(kInitDone);
    if (initCallback) initCallback();
}

// Advancing the generation makes running loads stale without replacing the State: a load begun at
// generation 0 now reads 1 and gives up, while loads begun after a new Init start from 1 and are
// valid. Clearing isInit lets that Init run the whole set-up again.
void AssetbundleModule::Shutdown() {
    spriteCache.clear();
    textureCache.clear();
    assetCache.clear();
    // Loads and set-up still waiting belong to the manager that goes away now.
    ++m_state->generation;
    AssetBundleManager::Shutdown();
    isInit = false;
}

// ---- Caches -------------------------------------------------------------------------------

engine::Sprite* AssetbundleModule::GetSprite(std::string_view name) const {
    // The maps use std::less<>, so a string_view is looked up without building a string. Null
    // means either no entry or an entry whose reference is empty.
    const auto it = spriteCache.find(name);
    return it == spriteCache.end() ? nullptr : it->second.Get();
}

void AssetbundleModule::AddSprite(const std::string& name, engine::Sprite* sprite) { spriteCache[name] = sprite; }

engine::Texture2D* AssetbundleModule::GetTexture2D(std::string_view name) const {
    const auto it = textureCache.find(name);
    return it == textureCache.end() ? nullptr : it->second.Get();
}

void AssetbundleModule::AddGetTexture2D(const std::string& name, engine::Texture2D* texture) {
    textureCache[name] = texture;
}

std::string AssetbundleModule::CacheKey(std::string_view bundleName, std::string_view assetName, engine::AssetKind kind) {
    // The kind keeps a texture and a sprite of one name apart.
    std::string key;
    key.reserve(bundleName.size() + assetName.size() + 24);
    // Bundle "ui/a.pakx" with asset "Main" gives "ui/a.pakxMain|" followed by the kind's name. The
    // 24 extra characters reserved are only a capacity hint; a longer kind name still fits by
    // reallocation.
    key.append(bundleName).append(assetName).append("|").append(engine::AssetKindName(kind));
    return key;
}

engine::Object* AssetbundleModule::GetCachedAsset(std::string_view key) const {
    const auto it = assetCache.find(key);
    return it == assetCache.end() ? nullptr : it->second.Get();
}

void AssetbundleModule::SetCachedAsset(const std::string& key, engine::Object* asset) { assetCache[key] = asset; }

// ---- Names --------------------------------------------------------------------------------

std::string AssetbundleModule::AssetBundleNameOf(std::string_view name) {
    // "UI/Main.mat" becomes "ui/main.mat.pakx".
    return engine::AsciiText::Lower(name) + std::string(BundleExtension);
}

std::string AssetbundleModule::Last(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // For "UI/Main" the slash is at 2 and substr(3) gives "Main". A name ending in a slash gives
    // an empty string, since substr may start at the very end.
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// ---- Waiting ------------------------------------------------------------------------------

bool AssetbundleModule::IsStale(const State& state, int generation) {
    return !state.alive || state.generation != generation;
}

// The predicate owns shares of both the operation and the state, so they last as long as the wait.
// The wait ends for either reason, so callers must test IsStale before they use the operation's
// result.
engine::detail::WaitAwaiter AssetbundleModule::WaitForOperation(std::shared_ptr<AssetBundleLoadOperation> op,
                                                                std::shared_ptr<State> state, int generation) {
    // After a shutdown the manager no longer drives the operation, so the wait ends there too.
    std::function<bool()> ended = [op = std::move(op), state = std::move(state), generation] {
        // Staleness is tested first, so an operation left over from a shutdown is not asked
        // whether it is done.
        return IsStale(*state, generation) || op->IsDone();
    };
    return engine::WaitUntil(std::move(ended));
}

} // namespace GameFramework
