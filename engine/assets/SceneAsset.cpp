/*
 * Turns a JSON array of object nodes into a list of TemplateNode trees and back, and builds those
 * trees into a Scene. FromJson takes the text whole or not at all: one malformed root makes the
 * result null. BuildInto and the builder handed to SceneManager both go through BuildRoots, so
 * either way gives the same objects.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/io/JsonDepth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
void BuildRoots(const std::vector<TemplateNode>& roots, Scene& scene) {
    // Build leaves its root inactive, so a root stored as active wakes only here, once its tree
    // stands and its path references are filled.
    for (const auto& node : roots) node.Build(scene, nullptr)->SetActive(node.active);
}
} // namespace

std::unique_ptr<SceneAsset> SceneAsset::FromJson(std::string name, std::string_view jsonText) {
    if (!JsonTextDepthWithin(jsonText, MaxTemplateJsonDepth)) {
        Debug::LogError("Scene '" + name + "' nests deeper than " + std::to_string(MaxTemplateJsonDepth) + " levels");
        return nullptr;
    }
    // The false argument turns parse exceptions off: bad text gives a discarded value, tested
    // next.
    auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Debug::LogError("Scene '" + name + "' is not a JSON array of objects");
        return nullptr;
    }
    std::vector<TemplateNode> roots;
    for (const auto& j : json) {
        TemplateNode node;
        std::string error;
        if (!TemplateNode::FromJson(j, node, error)) {
            Debug::LogError("Scene '" + name + "' is malformed: " + error);
            return nullptr;
        }
        roots.push_back(std::move(node));
    }
    return std::make_unique<SceneAsset>(std::move(name), std::move(roots));
}

std::string SceneAsset::ToJson() const {
    auto json = nlohmann::json::array();
    for (const auto& node : m_roots) json.push_back(node.ToJson());
    return json.dump();
}

void SceneAsset::BuildInto(Scene& scene) const {
    BuildRoots(m_roots, scene);
}

void SceneAsset::RegisterWithSceneManager(std::string sceneName) const {
    if (sceneName.empty()) sceneName = GetName();
    SceneManager::RegisterScene(std::move(sceneName), [roots = m_roots](Scene& scene) { BuildRoots(roots, scene); });
}

} // namespace engine
