// Grey-out of images and buttons with the grey materials the app ships among its built-in
// resources, loaded the way the game loads them.
#include "game/support/SKTool.h"
#include "game/support/UIExtensions.h"

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/player/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Proj_ylm {
namespace {

using engine::GameObject;
using Script::UI::Extension::UIExtensions;

// Runs one grey-out test twice, once per helper class, against materials loaded from the app's
// data directory. A GreyCase carries the helper to call along with the resource path and shader
// name it must end up using. The fixture starts a player on that directory, captures the console
// during the test and destroys the loaded materials afterwards, because they would otherwise
// outlive the test in the same process.
struct GreyCase {
    const char* label;
    std::function<void(engine::Button*, bool)> greyButton;
    const char* material;  ///< built-in resource path
    const char* shader;
};

// The player is a member and so exists before SetUp runs; the capture is optional so that SetUp
// and TearDown decide exactly when it starts and ends.
class ShippedGreyMaterials : public ::testing::TestWithParam<GreyCase> {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        capture.emplace();
    }
    void TearDown() override {
        // The grey-out keeps its materials; free them so no later test sees this install's.
        for (const char* path : {"Materials/ImageGreyShader", "Materials/UIGray2"})
            if (auto* m = engine::Resources::Load<engine::Material>(path)) engine::Object::DestroyImmediate(m);
        // Runs after the materials are destroyed and while the player still exists, since members
        // go only after TearDown.
        engine::Resources::UnloadUnusedAssets();
        capture.reset();
        engine::Debug::SetEcho(true);
    }
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return gametest::MakeObject(name, parent);
    }
    // The data path comes from a macro set by the build; the material paths in the cases are
    // looked up with this player running.
    engine::Player player{engine::PlayerSettings{.dataPath = GF_ARENA_DATA_DIR}};
    std::optional<frameworktest::ConsoleCapture> capture;
};

TEST_P(ShippedGreyMaterials, ButtonImagesTurnGreyAndBack) {
    GameObject* buttonObject = Make("Buy");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* own = buttonObject->AddComponent<engine::Image>();
    auto* icon = Make("Icon", buttonObject)->AddComponent<engine::Image>();
    // An inactive child with an image of its own, to show that the grey-out skips it.
    GameObject* hidden = Make("Hidden", buttonObject);
    auto* hiddenIcon = hidden->AddComponent<engine::Image>();
    hidden->SetActive(false);
    // Gives the icon a material beforehand, so the test can see that greying replaces it and that
    // switching back clears it to null instead of restoring Tint.
    engine::Material tinted("Tint", "UI/Default");
    icon->SetMaterial(&tinted);

    GetParam().greyButton(button, true);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "grey material"), 0);
    // ASSERT stops the test here on null, because the next lines read through the pointer.
    ASSERT_NE(own->GetMaterial(), nullptr);
    EXPECT_EQ(own->GetMaterial()->GetName(), engine::Resources::Load<engine::Material>(GetParam().material)->GetName());
    EXPECT_EQ(own->GetMaterial()->GetShaderName(), GetParam().shader);
    EXPECT_EQ(icon->GetMaterial(), own->GetMaterial()) << "one material for every image";
    EXPECT_EQ(hiddenIcon->GetMaterial(), nullptr) << "inactive images are left alone";

    GetParam().greyButton(button, false);
    EXPECT_EQ(own->GetMaterial(), nullptr);
    EXPECT_EQ(icon->GetMaterial(), nullptr) << "back to the default interface material";
}

// The label becomes the suffix of the test name, and GoogleTest allows only letters, digits and
// underscores there. The lambdas give both helpers one signature and pick the button overload.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ShippedGreyMaterials,
    ::testing::Values(GreyCase{"SKTool", [](engine::Button* b, bool g) { SKTool::SetGray_Sk(b, g); }, "Materials/ImageGreyShader",
                               "UI/ImageGreyShader"},
                      GreyCase{"UIExtensions", [](engine::Button* b, bool g) { UIExtensions::SetGray2(b, g); }, "Materials/UIGray2",
                               "UI/Gray2"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace Proj_ylm
