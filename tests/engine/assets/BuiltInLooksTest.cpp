// Materials and fonts of the built-in resources folder: JSON descriptions read by path.
#include "engine/app/Application.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/Player.h"
#include "engine/core/RegisterTypes.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using namespace engine;

// Checks JSON descriptions of materials and fonts in a scratch Resources folder, both well-formed
// and broken, through the typed and the untyped Resources::Load. The fixture creates the folder,
// points a player at it and sweeps unused assets after the player has ended. Tests write a file
// first and then load it by its path under Resources, without the extension.
class BuiltInLooks : public ::testing::Test {
protected:
    // Registers the engine's types once, before the first test of the suite, not once per test.
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    void SetUp() override { std::filesystem::create_directories(folder.File("Resources/Materials")); }
    void TearDown() override {
        // Ending the player before the sweep means the sweep runs after the player has let go of
        // whatever it used.
        player.reset();
        Resources::UnloadUnusedAssets();
    }
    void Write(const std::string& relative, const std::string& text) const {
        // Binary mode writes the text byte for byte, with no newline translation on platforms that
        // would do one.
        std::ofstream(folder.File("Resources/" + relative), std::ios::binary) << text;
    }

    // Members are built in order of declaration, so the folder exists by the time the player's
    // settings name it, and it outlives the player on the way out.
    assettest::ScratchFolder folder;
    std::optional<Player> player{PlayerSettings{.dataPath = folder.File("")}};
};

TEST_F(BuiltInLooks, MaterialsAndFontsLoadFromTheirDescriptions) {
    Write("Materials/Glow.mat", R"({"shader": "UI/Glow", "floats": {"_Bright": 1.5}, "colors": {"_Tint": [1, 0.5, 0, 1]}})");
    Write("Font.font", R"({"familyName": "SimHei", "fontSize": 20, "lineHeight": 24})");
    auto* glow = Resources::Load<Material>("Materials/Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetName(), "Glow");
    EXPECT_EQ(glow->GetShaderName(), "UI/Glow");
    EXPECT_FLOAT_EQ(glow->GetFloat("_Bright"), 1.5f);
    EXPECT_FLOAT_EQ(glow->GetColor("_Tint").g, 0.5f);
    // The second load must give the same object, not an equal copy read from the file again.
    EXPECT_EQ(Resources::Load<Material>("Materials/Glow"), glow) << "answered again while it lives";
    auto* font = Resources::Load<Font>("Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName, "SimHei");
    EXPECT_EQ(font->fontSize, 20);
    EXPECT_EQ(Resources::Load<Material>("Font"), nullptr) << "a font is no material";
}

TEST_F(BuiltInLooks, BrokenDescriptionsAreRefusedWithTheFileNamed) {
    struct Case {
        const char* file;
        const char* text;
        // Kept as a value because the loop runs over both kinds and so uses the untyped Load.
        AssetKind kind;
    };
    // The materials fail in different ways: text that is not JSON, no shader, a word where a float
    // belongs, a colour with two components in place of the four used above, and an array where an
    // object belongs. The last font is an empty file.
    const Case cases[] = {
        {"Materials/a.mat", "{not json", AssetKind::Material},
        {"Materials/b.mat", R"({"floats": {}})", AssetKind::Material},
        {"Materials/c.mat", R"({"shader": "S", "floats": {"_X": "high"}})", AssetKind::Material},
        {"Materials/d.mat", R"({"shader": "S", "colors": {"_C": [1, 2]}})", AssetKind::Material},
        {"Materials/e.mat", R"([1, 2, 3])", AssetKind::Material},
        {"f.font", R"({"fontSize": -3})", AssetKind::Font},
        {"g.font", R"({"familyName": 7})", AssetKind::Font},
        {"h.font", "", AssetKind::Font},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        // Created inside the loop so that the messages checked belong to this case alone.
        enginetest::LogCapture log;
        std::string path = c.file;
        // Cuts at the last dot and keeps the folder: "Materials/a.mat" becomes "Materials/a".
        path = path.substr(0, path.rfind('.'));
        EXPECT_EQ(Resources::Load(path, c.kind), nullptr);
        // Looks for the relative path with its extension, though the caller gave none, so the
        // message tells which file on disk has to be corrected.
        EXPECT_TRUE(log.Contains(LogType::Error, c.file)) << "the error names the file";
    }
}

TEST_F(BuiltInLooks, AnAppInstalledElsewhereHasItsOwnResources) {
    Write("Materials/Look.mat", R"({"shader": "First"})");
    ASSERT_NE(Resources::Load<Material>("Materials/Look"), nullptr);
    // The player is ended while the first "Look" may still be loaded, which is the situation the
    // next load has to cope with.
    player.reset();
    const std::string elsewhere = folder.File("elsewhere");
    std::filesystem::create_directories(elsewhere + "/Resources/Materials");
    player.emplace(PlayerSettings{.dataPath = elsewhere});
    // The file exists under the old folder only, so a material here could come just from there or
    // from a leftover of the first load.
    EXPECT_EQ(Resources::Load<Material>("Materials/Look"), nullptr) << "not in this install";
    std::ofstream(elsewhere + "/Resources/Materials/Look.mat") << R"({"shader": "Second"})";
    ASSERT_NE(Resources::Load<Material>("Materials/Look"), nullptr);
    // The shader name tells the two files apart; "First" would mean that the old install still
    // answers.
    EXPECT_EQ(Resources::Load<Material>("Materials/Look")->GetShaderName(), "Second");
}

} // namespace
