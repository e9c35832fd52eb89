#pragma once
// A framework test whose player has its own install folder, with helpers that write files into
// its built-in resources folder ("<install>/Resources").
#include "engine/app/Application.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateNode.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace builtintest {

class BuiltInResourcesTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::PlayerSettings settings;
        settings.dataPath = (persistentFolder / "install").string();
        StartPlayer(settings);
        std::filesystem::create_directories(ResourcesFolder());
        // Built-in resources are cached by path for the process: start from what this test writes.
        engine::Resources::UnloadUnusedAssets();
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        FrameworkTest::TearDown();
    }

    std::filesystem::path ResourcesFolder() const {
        return std::filesystem::path(engine::Application::DataPath()) / "Resources";
    }
    /// Writes `text` to `<Resources>/<relativeFile>` (folders created).
    void WriteResource(const std::string& relativeFile, const std::string& text) const {
        const auto file = ResourcesFolder() / relativeFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    /// Writes an object template at `path` whose root is named `rootName`, rotated and with one child.
    void WriteTemplate(const std::string& path, const std::string& rootName) const {
        engine::TemplateNode root;
        root.name = rootName;
        root.localRotation = engine::Quaternion::Euler(engine::Vector3(0, 90, 0));
        engine::TemplateNode child;
        child.name = "child";
        root.children.push_back(child);
        WriteResource(path + ".prefab", engine::GameObjectTemplate(rootName, root).ToJson());
    }
    void RemoveResource(const std::string& relativeFile) const { std::filesystem::remove(ResourcesFolder() / relativeFile); }
};

} // namespace builtintest
