/*
 * Builds a flat list of loaded objects with estimated sizes. Live assets come first, flagged as
 * assets; then the scenes are gathered, with the don't-destroy-on-load scene last, and the tree
 * under each root object is walked. The sizes are fixed base amounts plus the bytes of names,
 * texts and pixels, not measured memory.
 */
#include "debug/debugger/MemorySnapshot.h"

#include "engine/assets/Asset.h"
#include "engine/assets/LiveAssets.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace CommonGameModule::Debugger {

namespace {

// Keeps what follows the last dot: "engine.core.Transform" gives "Transform", and a name without a
// dot comes back whole.
std::string ShortName(std::string_view full) {
    const auto dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

std::int64_t AssetSize(const engine::Asset& asset) {
    std::int64_t size = 64 + static_cast<std::int64_t>(asset.GetName().size());
    if (const auto* text = dynamic_cast<const engine::TextAsset*>(&asset)) size += static_cast<std::int64_t>(text->GetText().size());
    // Counts four bytes per pixel whatever the format. The 64-bit factor stands first, so the
    // whole product is worked out in 64 bits; a 256 x 256 texture adds 262144.
    if (const auto* tex = dynamic_cast<const engine::Texture2D*>(&asset))
        size += std::int64_t{4} * tex->GetWidth() * tex->GetHeight();
    return size;
}

void Walk(engine::GameObject* go, std::vector<MemoryObject>& out) {
    out.push_back({go->GetName(), "GameObject", 96 + static_cast<std::int64_t>(go->GetName().size()), false});
    for (engine::Component* c : go->GetComponents<engine::Component>())
        out.push_back({go->GetName(), ShortName(c->GetTypeName()), 64, false});
    engine::Transform* t = go->GetTransform();
    // Depth first: a child's whole subtree is listed before its next sibling.
    for (int i = 0; i < t->GetChildCount(); ++i) Walk(t->GetChild(i)->GetGameObject(), out);
}

} // namespace

std::vector<MemoryObject> TakeMemorySnapshot() {
    std::vector<MemoryObject> out;
    engine::ForEachLiveAsset([&](const engine::Asset& a) {
        out.push_back({a.GetName(), std::string(engine::AssetKindName(a.Kind())), AssetSize(a), true});
    });
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    if (engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene()) scenes.push_back(kept);
    for (engine::Scene* scene : scenes)
        if (scene)
            for (engine::GameObject* root : scene->GetRootGameObjects()) Walk(root, out);
    return out;
}

} // namespace CommonGameModule::Debugger
