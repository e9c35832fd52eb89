// The built-in resources folder under the data path.
#include "engine/app/Application.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine;

// Exercises Resources::Load against files written under a scratch data path: which files a path
// finds, what is refused, and when loaded resources are freed. Tests write files, load them by a
// path without extension and compare the result or the log. The loaded assets live in process-wide
// state, so the fixture sweeps unused ones both before and after a test, which lets a test count
// exactly what a sweep frees.
class BuiltInResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    void SetUp() override {
        Resources::UnloadUnusedAssets();
        // Created before a test writes into it, as opening an output file does not create its
        // folders.
        std::filesystem::create_directories(folder.File("Resources/ui"));
    }
    void TearDown() override { Resources::UnloadUnusedAssets(); }
    void Write(const std::string& relative, const std::string& text) const {
        // The stream is a temporary and closes at the semicolon, so the file is complete before
        // the test goes on to load it.
        std::ofstream(folder.File("Resources/" + relative), std::ios::binary) << text;
    }

    // Comes before the player because the player's settings are built from its path.
    assettest::ScratchFolder folder;
    Player player{PlayerSettings{.dataPath = folder.File("")}};
};

TEST_F(BuiltInResources, UsageExampleLoadsTextAndTemplatesByPath) {
    Write("AssetBundleServerURL.txt", "http://dev/\n");
    Write("ui/Panel.prefab", R"({"name":"Panel"})");
    auto* text = Resources::Load<TextAsset>("AssetBundleServerURL");
    ASSERT_NE(text, nullptr);
    // The trailing newline is kept: text is returned as stored, not trimmed.
    EXPECT_EQ(text->GetText(), "http://dev/\n");
    EXPECT_EQ(text->GetName(), "AssetBundleServerURL");
    auto* panel = Resources::Load<GameObjectTemplate>("ui/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRoot().name, "Panel");
    EXPECT_EQ(Resources::Load<TextAsset>("AssetBundleServerURL"), text) << "answered again while it lives";
}

// One path can match files with different extensions. With both present, .bytes wins over .json;
// with .json alone, that file answers.
TEST_F(BuiltInResources, TextExtensionsInOrder) {
    Write("a.bytes", "bytes");
    Write("a.json", "json");
    EXPECT_EQ(Resources::Load<TextAsset>("a")->GetText(), "bytes");
    Write("b.json", "{}");
    EXPECT_EQ(Resources::Load<TextAsset>("b")->GetText(), "{}");
}

TEST_F(BuiltInResources, MaterialsKeepTheirShaderAndProperties) {
    Write("ui/Grey.mat", R"({"shader": "UI/Grey", "floats": {"_Amount": 0.75}, "colors": {"_Tint": [0.5, 0.5, 0.5, 1]}})");
    auto* grey = Resources::Load<Material>("ui/Grey");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->GetName(), "Grey");
    EXPECT_EQ(grey->GetShaderName(), "UI/Grey");
    EXPECT_FLOAT_EQ(grey->GetFloat("_Amount"), 0.75f);
    // The whole colour can be compared exactly, as 0.5 and 1 have exact float values.
    EXPECT_EQ(grey->GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Resources::Load<Material>("ui/Grey"), grey);
}

// One request that must give null. Leaving error unset means the test makes no claim about the
// log.
struct MissCase {
    const char* label;
    std::string path;
    AssetKind kind;
    const char* error = nullptr;  ///< what the log says about it, when it says anything
};

// Combines the file-writing fixture with a parameter, so the misses run with the same folder and
// player as the tests above.
class BuiltInResourceMisses : public BuiltInResources, public ::testing::WithParamInterface<MissCase> {};

TEST_P(BuiltInResourceMisses, AnswerNone) {
    // The files are written for every case, whichever one is running, so a null result comes from
    // the request and not from a forgotten file.
    Write("ui/Panel.prefab", "{not json");
    // Exists as text, so asking for it as a Texture2D fails on the kind and not on a missing file.
    Write("secret.txt", "s");
    Write("ui/NoShader.mat", R"({"floats": {"_Amount": 1}})");
    Write("ui/BadFloat.mat", R"({"shader": "UI/Grey", "floats": {"_Amount": "high"}})");
    Write("ui/Cut.mat", R"({"shader": "UI/Gr)");
    // Really exists beside the Resources folder, so "../outside" must be refused for leaving the
    // folder and not because there is nothing to find.
    std::ofstream(folder.File("outside.txt")) << "outside";
    enginetest::LogCapture logs;
    // Uses the untyped Load because the kind varies from case to case.
    EXPECT_EQ(Resources::Load(GetParam().path, GetParam().kind), nullptr);
    if (GetParam().error) {
        EXPECT_TRUE(logs.Contains(LogType::Error, GetParam().error)) << GetParam().error;
    }
}

// The labels become part of the test names, so they must be unique and made of letters and digits.
// The material cases also fix the wording of the error, because it has to tell the reader what is
// wrong in the file.
INSTANTIATE_TEST_SUITE_P(Cases, BuiltInResourceMisses,
                         ::testing::Values(MissCase{"Missing", "nothing", AssetKind::Text},
                                           MissCase{"MalformedTemplate", "ui/Panel", AssetKind::GameObjectTemplate},
                                           MissCase{"MaterialWithoutShader", "ui/NoShader", AssetKind::Material, "NoShader.mat' is not a valid material: missing 'shader'"},
                                           MissCase{"MaterialWithTextForANumber", "ui/BadFloat", AssetKind::Material, "float '_Amount' is not a number"},
                                           MissCase{"MaterialCutShort", "ui/Cut", AssetKind::Material, "Cut.mat' is not a valid material"},
                                           MissCase{"UnsupportedKind", "secret", AssetKind::Texture2D},
                                           MissCase{"ParentFolder", "../outside", AssetKind::Text},
                                           MissCase{"AbsolutePath", "/etc/hostname", AssetKind::Text},
                                           MissCase{"Empty", "", AssetKind::Text}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BuiltInResources, UnreferencedResourcesAreFreedReferencedOnesStay) {
    Write("x.txt", "x");
    Write("y.txt", "y");
    // The Ref marks "x" as in use, which is what keeps it through the sweep.
    Ref<TextAsset> held = Resources::Load<TextAsset>("x");
    // Keeps the life block under weak watch and not the asset, so nothing refers to "y" when the
    // sweep runs.
    std::weak_ptr<ObjectLife> y = Resources::Load<TextAsset>("y")->Life();
    // Exactly one, since SetUp swept earlier leftovers and "x" is held.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(held);
    auto life = y.lock();
    // Either outcome means freed: the block itself is gone, or it remains with its target cleared.
    EXPECT_TRUE(!life || life->target == nullptr);
    // Changing the file tells a fresh read from a stale answer; a resource still kept in memory
    // would say "y".
    Write("y.txt", "y2");
    EXPECT_EQ(Resources::Load<TextAsset>("y")->GetText(), "y2") << "read again after being freed";
}

} // namespace
