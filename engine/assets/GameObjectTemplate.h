#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateNode.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

/// A stored tree of objects and components that can be instantiated into the scene.
class GameObjectTemplate final : public Asset {
    ENGINE_TYPE("engine.GameObjectTemplate")

public:
    static constexpr AssetKind StaticKind = AssetKind::GameObjectTemplate;
    GameObjectTemplate(std::string name, TemplateNode root) : Asset(std::move(name)), m_root(std::move(root)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// A template from the JSON text of its root node; null (with the reason logged) when malformed.
    static std::unique_ptr<GameObjectTemplate> FromJson(std::string name, std::string_view jsonText);
    /// The JSON text of the root node.
    std::string ToJson() const;

    /// The stored tree.
    const TemplateNode& GetRoot() const { return m_root; }

    /// Builds the tree under `parent` (in its scene), or as a root of the active scene.
    /// Answers the new root; null without a running player.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    TemplateNode m_root;
};

} // namespace engine
