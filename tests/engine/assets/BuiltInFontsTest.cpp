// Fonts of the built-in resources folder, and resources kept per install folder.
#include "engine/app/Application.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace engine;

// Writes material and font descriptions into a scratch install folder and loads them through
// Resources, as an app would from its data path. The player is created with that folder as its
// data path, so files written with Write are found by their path without the extension. One test
// swaps the player for another with a different folder, to show that loaded resources belong to an
// install and not to the path alone.
class BuiltInFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    // Write opens files with ofstream, which does not create missing folders, so they have to
    // exist first.
    void SetUp() override { std::filesystem::create_directories(folder.File("Resources/Materials")); }
    void TearDown() override {
        // The player goes first, then the sweep frees what the test loaded, so that assets do not
        // carry over into the next test. The scratch folder is removed later, with the fixture.
        player.reset();
        Resources::UnloadUnusedAssets();
    }
    void Write(const std::string& relative, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of the statement, so a Load on the
        // next line sees the whole file.
        std::ofstream(folder.File("Resources/" + relative), std::ios::binary) << text;
    }

    // Must stay declared before the player, whose initializer asks it for the data path.
    assettest::ScratchFolder folder;
    // Optional so that a test can end one player and start another on a different folder.
    std::optional<Player> player{PlayerSettings{.dataPath = folder.File("")}};
};

TEST_F(BuiltInFonts, MaterialsAndFontsLoadFromTheirDescriptions) {
    Write("Materials/Glow.mat", R"({"shader": "UI/Glow", "floats": {"_Bright": 1.5}, "colors": {"_Tint": [1, 0.5, 0, 1]}})");
    Write("Font.font", R"({"family": "SimHei", "size": 20, "lineHeight": 24})");
    auto* glow = Resources::Load<Material>("Materials/Glow");
    ASSERT_NE(glow, nullptr);
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(glow->GetName(), "Glow");
    EXPECT_EQ(glow->GetShaderName(), "UI/Glow");
    EXPECT_FLOAT_EQ(glow->GetFloat("_Bright"), 1.5f);
    EXPECT_FLOAT_EQ(glow->GetColor("_Tint").g, 0.5f);
    EXPECT_EQ(Resources::Load<Material>("Materials/Glow"), glow) << "answered again while it lives";
    auto* font = Resources::Load<Font>("Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName, "SimHei");
    EXPECT_EQ(font->fontSize, 20);
    // The kind asked for decides the answer: "Font" exists as a font file, yet asking for a
    // material gives null.
    EXPECT_EQ(Resources::Load<Material>("Font"), nullptr) << "a font is no material";
}

TEST_F(BuiltInFonts, BrokenFontsAreRefusedWithTheFileNamed) {
    struct Case {
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"a.font", "{not json"},
        {"b.font", R"({"size": 20})"},
        {"c.font", R"({"family": 7})"},
        {"d.font", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        // A fresh capture per case, so an error logged for an earlier file cannot satisfy the
        // check for this one.
        enginetest::LogCapture log;
        std::string path = c.file;
        // Resources are asked for without their extension: "a.font" becomes "a".
        path = path.substr(0, path.rfind('.'));
        EXPECT_EQ(Resources::Load<Font>(path), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, std::string(c.file) + "' is not a valid font")) << "the error names the file";
    }
}

TEST_F(BuiltInFonts, AnAppInstalledElsewhereHasItsOwnResources) {
    Write("Materials/Look.mat", R"({"shader": "First"})");
    ASSERT_NE(Resources::Load<Material>("Materials/Look"), nullptr);
    player.reset();
    const std::string elsewhere = folder.File("elsewhere");
    std::filesystem::create_directories(elsewhere + "/Resources/Materials");
    player.emplace(PlayerSettings{.dataPath = elsewhere});
    // The same path loaded a moment ago under the first folder. Null here shows that the earlier
    // material is not handed out for the new install.
    EXPECT_EQ(Resources::Load<Material>("Materials/Look"), nullptr) << "not in this install";
    std::ofstream(elsewhere + "/Resources/Materials/Look.mat") << R"({"shader": "Second"})";
    // The path has just missed and now succeeds, so a miss must not be remembered.
    ASSERT_NE(Resources::Load<Material>("Materials/Look"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Materials/Look")->GetShaderName(), "Second");
}

} // namespace
