/*
 * Creates and destroys audio sources and loads or releases clips through one of two resource
 * systems. AppSetting::UseNewRes picks the system for both loading and unloading, so the two calls
 * for a path need the same setting. Both use the lower-cased path.
 */
#include "framework/effects_audio/AudioResUtil.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/AsciiText.h"
#include "engine/core/GameObject.h"
#include "framework/data/AppSetting.h"
#include "framework/data/Utils.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "platform/bundlepkg/AssetHandle.h"

namespace GameFramework {

int AudioResUtil::RandomId(int low, int high, std::span<const int> used) { return Utils::RandomId(low, high, used); }

engine::AudioSource* AudioResUtil::CreateAudioSource(engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    engine::GameObject* go = Utils::NewSceneObject(parent, name);
    return go->AddComponent<engine::AudioSource>();
}

void AudioResUtil::DestroyAudioSource(engine::AudioSource* source) {
    // The whole object goes, not just the component, since CreateAudioSource made that object for
    // the source alone.
    if (source && source->GetGameObject()) engine::Object::Destroy(source->GetGameObject());
}

std::string AudioResUtil::AssetNameOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Without a dot the whole file name stays. "Sfx/Jump.v2.ogg" gives the file "Jump.v2.ogg" and
    // then "Jump", because the first dot cuts.
    return std::string(file.substr(0, file.find('.')));
}

engine::Task<engine::AudioClip*> AudioResUtil::LoadAudioClip(std::string path) {
    // Taken from the path as given, so the asset name keeps its capitals while the bundle path
    // loses them.
    const std::string assetName = AssetNameOf(path);
    const std::string loadPath = engine::AsciiText::Lower(path);
    if (AppSetting::UseNewRes) {
        auto* package = GameFrameEntry::GetModule<YOResourcesModule>();
        if (!package) co_return nullptr;
        auto handle = co_await package->LoadAssetAsync<engine::AudioClip>(loadPath);
        co_return handle ? handle->GetAssetObject<engine::AudioClip>() : nullptr;
    }
    auto* module = GameFrameEntry::GetModule<AssetbundleModule>();
    if (!module) co_return nullptr;
    co_return co_await module->LoadAsset<engine::AudioClip>(loadPath, assetName);
}

void AudioResUtil::UnLoadAudioClip(const std::string& path) {
    if (AppSetting::UseNewRes) {
        // Package mode does not use the path: it asks the module to drop whatever is unused.
        if (auto* package = GameFrameEntry::GetModule<YOResourcesModule>()) package->UnloadUnusedAssets();
        return;
    }
    AssetBundleManager::UnloadAssetBundle(engine::AsciiText::Lower(path) + std::string(AssetbundleModule::BundleExtension));
}

} // namespace GameFramework
