/*
 * Turns template text into a node tree and back, and builds that tree into a scene, logging the
 * reason and returning null when a step it checks fails.
 */
#include "engine/assets/GameObjectTemplate.h"

#include "engine/io/JsonDepth.h"
#include "engine/assets/TemplateBuildSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<GameObjectTemplate> GameObjectTemplate::FromJson(std::string name, std::string_view jsonText) {
    // Runs on the raw text, so a document that is too deep is never parsed into a tree.
    if (!JsonTextDepthWithin(jsonText, MaxTemplateJsonDepth)) {
        Debug::LogError("Template '" + name + "' nests deeper than " + std::to_string(MaxTemplateJsonDepth) + " levels");
        return nullptr;
    }
    // The false argument makes a syntax error yield a discarded value instead of an exception.
    auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("Template '" + name + "' is not valid JSON");
        return nullptr;
    }
    TemplateNode root;
    std::string error;
    if (!TemplateNode::FromJson(json, root, error)) {
        Debug::LogError("Template '" + name + "' is malformed: " + error);
        return nullptr;
    }
    return std::make_unique<GameObjectTemplate>(std::move(name), std::move(root));
}

std::string GameObjectTemplate::ToJson() const {
    return m_root.ToJson().dump();
}

GameObject* GameObjectTemplate::Instantiate(Transform* parent) const {
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : SceneManager::GetActiveScene();
    if (!scene) {
        Debug::LogError("Template '" + GetName() + "' cannot be instantiated without a loaded scene");
        return nullptr;
    }
    TemplateBuildSource source("template '" + GetName() + "'");
    GameObject* root = m_root.Build(*scene, parent);
    // Applied after Build has returned, so activation meets the complete tree, while source is
    // still in scope.
    root->SetActive(m_root.active);
    return root;
}

} // namespace engine
