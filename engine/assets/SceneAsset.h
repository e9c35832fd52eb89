#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateNode.h"

#include <string>
#include <vector>

namespace engine {

class Scene;

/// A stored scene: the trees of its root objects, as a JSON array of object nodes.
class SceneAsset final : public Asset {
    ENGINE_TYPE("engine.SceneAsset")

public:
    static constexpr AssetKind StaticKind = AssetKind::SceneAsset;
    SceneAsset(std::string name, std::vector<TemplateNode> roots) : Asset(std::move(name)), m_roots(std::move(roots)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// A scene from its JSON text; null (with the reason logged) when malformed.
    static std::unique_ptr<SceneAsset> FromJson(std::string name, std::string_view jsonText);
    /// The JSON text of the root list.
    std::string ToJson() const;

    /// The stored root trees, in order.
    const std::vector<TemplateNode>& GetRoots() const { return m_roots; }

    /// Builds every root tree into `scene`.
    void BuildInto(Scene& scene) const;
    /// Registers the scene with SceneManager under `sceneName` (the asset's name when empty).
    /// The builder keeps a copy of the trees, so it works after the asset is destroyed.
    void RegisterWithSceneManager(std::string sceneName = {}) const;

private:
    std::vector<TemplateNode> m_roots;
};

} // namespace engine
