// The bundle container: header and table of contents, every payload decoded as its kind, the
// templates instantiated and the scenes built into the running scene, the manifest's
// dependency walks, then everything unloaded and destroyed.
#include "tests/fuzz/FuzzInput.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RegisterTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <cstdint>

namespace {

engine::Player* ThePlayer() {
    // Lives for the whole run: the fuzzer never returns from its loop normally.
    static engine::Player* player = new engine::Player();
    return player;
}

void Use(engine::AssetBundle& bundle, const engine::AssetBundle::Entry& entry) {
    engine::Asset* asset = bundle.LoadAsset(entry.name, entry.kind);
    if (!asset) return;
    if (auto* tmpl = dynamic_cast<engine::GameObjectTemplate*>(asset)) {
        tmpl->Instantiate();
    } else if (auto* scene = dynamic_cast<engine::SceneAsset*>(asset)) {
        if (engine::Scene* active = engine::SceneManager::GetActiveScene()) scene->BuildInto(*active);
    } else if (auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(asset)) {
        for (const auto& name : manifest->GetAllAssetBundles()) manifest->GetAllDependencies(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    engine::RegisterEngineTypes();
    ThePlayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    if (auto bundle = engine::AssetBundle::LoadFromMemory(input.Bytes())) {
        bundle->GetAllAssetNames();
        for (const auto& entry : bundle->Entries()) Use(*bundle, entry);
        bundle->Unload(true);
    }
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        for (engine::GameObject* root : active->GetRootGameObjects()) engine::Object::DestroyImmediate(root);
    ThePlayer()->Step();
    return 0;
}
