#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

/// One component of a stored object: its registered full type name and field values.
struct TemplateComponent {
    std::string type;  ///< full registered name ("Game.Health")
    /// JSON object of registered field names to values, as read; null when there are none.
    std::shared_ptr<const nlohmann::json> fields;
};

/// One stored object with its subtree, as written in template and scene JSON:
/// {"name", "active", "layer", "tag", "position": [x,y,z], "rotation": [x,y,z,w],
///  "scale": [x,y,z], "components": [{"type", "fields": {...}}], "children": [...]}.
struct TemplateNode {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    /// Reads a node tree; answers false and fills `error` on a malformed tree.
    static bool FromJson(const nlohmann::json& json, TemplateNode& out, std::string& error);
    /// The node tree in the form FromJson reads.
    nlohmann::json ToJson() const;

    /// Builds the tree in `scene` under `parent` (null for a root). Components are created
    /// through the type registry before the root wakes, so Awake sees the stored fields;
    /// unknown types and fields are logged and skipped. A stored reference (an engine::Ref
    /// field) is a path below this node, "" for the node itself, and points at that object or
    /// its first component of the reference's type; a path that names none is logged and the
    /// reference stays empty. A sprite reference may instead be {"atlas": TAG, "sprite": NAME}:
    /// the sprite of the atlas TAG of a loaded bundle, at once, else of the atlas the atlas
    /// request (SpriteAtlasManager) answers with, when it answers.
    GameObject* Build(Scene& scene, Transform* parent) const;
};

} // namespace engine
