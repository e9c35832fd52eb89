// The bundle container: header and table of contents, every payload decoded as its kind, the
// templates instantiated and the scenes built into the running scene, the manifest's
// dependency walks, then everything unloaded and destroyed.
#include "tests/fuzz/FuzzInput.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

/// Hostile bundles that once took minutes: many entries, and payloads of nothing but openings.
void WriteRegressions(const std::string& folder) {
    engine::AssetBundleWriter many;
    for (int i = 0; i < 50000; ++i) many.AddAsset(engine::TextAsset("t" + std::to_string(i), "x"));
    WriteFile(folder + "/many-entries-50000.bundle", many.ToBytes());
    const std::vector<std::uint8_t> brackets(10u << 20, '[');
    engine::AssetBundleWriter tmpl;
    tmpl.AddRaw("open", engine::AssetKind::GameObjectTemplate, brackets);
    WriteFile(folder + "/template-of-open-brackets.bundle", tmpl.ToBytes());
    std::vector<std::uint8_t> objects(10u << 20, '{');
    objects[0] = '[';
    engine::AssetBundleWriter scene;
    scene.AddRaw("open", engine::AssetKind::SceneAsset, objects);
    WriteFile(folder + "/scene-of-open-objects.bundle", scene.ToBytes());
    engine::AssetBundleWriter material;
    material.AddRaw("open", engine::AssetKind::Material, brackets);
    WriteFile(folder + "/material-of-open-brackets.bundle", material.ToBytes());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    // scripts/fuzz.sh asks for the regression inputs this way.
    if (const char* folder = std::getenv("GF_FUZZ_WRITE_REGRESSIONS")) {
        WriteRegressions(folder);
        std::exit(0);
    }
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
