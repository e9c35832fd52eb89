// The interface hits under the mouse pointer, asked of an open window's own raycaster.
#include "game/support/MVRObjectTool.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

namespace Proj_ylm {
namespace {

using engine::GameObject;

/// A window whose template does not ship: the test binds its object by hand.
class PickWindowUI : public GameFramework::BaseUI {
    // The type name is the only thing this class adds. Show() can open the window, but no scene
    // object comes with it until initSceneObject() is called.
    ENGINE_TYPE("Proj_ylm.UI.Test.PickWindowUI")
};
// Stands for a type that is never passed to Show(), so a lookup by this type has no window to
// find.
class NeverOpenedUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.UI.Test.NeverOpenedUI")
};

// Drives the pointer through a scripted input source and opens real windows through the UI module,
// so a pick takes the same route as in a running game.
class RayCastToUITest : public coretest::RoleAssetsTest {
protected:
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    GameFramework::UIModule* ui = nullptr;

    void SetUp() override {
        RoleAssetsTest::SetUp();
        player->SetInputSource(input);
        ui = GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
    }
    /// A screen-space window root, 1 unit per pixel, with a 400-pixel panel in the middle and a
    /// 100-pixel badge drawn over its centre.
    GameObject* WindowRoot() {
        // The raycaster is left out on purpose: one test adds it at once, the other first checks a
        // root that lacks it. Around the centre (540, 960) the panel covers x 340 to 740 and the
        // badge x 490 to 590.
        GameObject* root = GameObject::Create("PickWindow");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        // Creation order is drawing order here. Swapping the two entries would put the panel in
        // front and reverse the expected hits.
        for (auto [name, side] : {std::pair{"Panel", 400.0f}, std::pair{"Badge", 100.0f}}) {
            GameObject* go = GameObject::Create(name);
            go->GetTransform()->SetParent(root->GetTransform(), false);
            go->AddComponent<engine::RectTransform>()->SetSizeDelta({side, side});
            go->AddComponent<engine::Image>();
        }
        return root;
    }
    void MouseAt(float x, float y) {
        engine::InputFrame frame;
        frame.mousePosition = {x, y, 0};
        // The frame is scripted under the next frame number because Step() advances to it. Under
        // the current number it would come too late to be read.
        input->At(engine::Time::FrameCount() + 1, frame);
        Step();
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->GetName());
        return out;
    }
};

TEST_F(RayCastToUITest, HitsUnderTheMouseFrontFirst) {
    PickWindowUI* window = ui->Show<PickWindowUI>();
    ASSERT_NE(window, nullptr);
    GameObject* root = WindowRoot();
    window->initSceneObject(root);
    root->AddComponent<engine::GraphicRaycaster>();

    struct Case {
        float x, y;
        std::vector<std::string> hits;
    };
    // With the centre at x = 540, x = 690 is 150 to the right: inside the panel's half side of
    // 200, outside the badge's 50.
    const Case cases[] = {
        {540, 960, {"Badge", "Panel"}},  // the centre: the badge is drawn last
        {690, 960, {"Panel"}},           // beside the badge
        {20, 20, {}},                    // over nothing: an empty list, not none
    };
    for (const Case& c : cases) {
        MouseAt(c.x, c.y);
        auto hits = MVRObjectTool::RayCastToUI<PickWindowUI>();
        // has_value() tells "no raycaster to ask" apart from "asked, nothing hit". The last case
        // needs a value that holds an empty list.
        ASSERT_TRUE(hits.has_value()) << c.x << "," << c.y;
        EXPECT_EQ(Names(*hits), c.hits) << c.x << "," << c.y;
        for (const auto& h : *hits) EXPECT_EQ(h.module, root->GetComponent<engine::BaseRaycaster>());
    }
}

// One window goes through its stages in order, and each check depends on the step before it. Only
// the stage with both a scene object and a raycaster gives a value.
TEST_F(RayCastToUITest, NoneWithoutAnOpenWindowOrItsRaycaster) {
    MouseAt(540, 960);
    EXPECT_FALSE(MVRObjectTool::RayCastToUI<NeverOpenedUI>().has_value()) << "never opened";
    PickWindowUI* window = ui->Show<PickWindowUI>();
    EXPECT_FALSE(MVRObjectTool::RayCastToUI<PickWindowUI>().has_value()) << "its object has not arrived";
    window->initSceneObject(WindowRoot());
    EXPECT_FALSE(MVRObjectTool::RayCastToUI<PickWindowUI>().has_value()) << "its root has no raycaster";
    window->sceneObject->AddComponent<engine::GraphicRaycaster>();
    EXPECT_TRUE(MVRObjectTool::RayCastToUI<PickWindowUI>().has_value());
    ui->CloseAllNow();
    EXPECT_FALSE(MVRObjectTool::RayCastToUI<PickWindowUI>().has_value()) << "closed";
}

} // namespace
} // namespace Proj_ylm
