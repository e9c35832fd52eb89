// The first scene fits its canvas and its UI camera to the phone's screen: a screen wider than
// the 9:16 design matches the design height, and the UI camera keeps at least 7.2 units across.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "game/support/CanvasAdaptive.h"
#include "game/support/HorCamvasAuto.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float match;       ///< the canvas scaler's width-or-height match
    float orthoSize;   ///< the UI camera's orthographic size
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ArenaScreenFitTest : public ArenaTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        engine::PlayerSettings settings{.dataPath = GF_ARENA_DATA_DIR};
        settings.screen.width = GetParam().width;
        settings.screen.height = GetParam().height;
        StartPlayer(settings);
    }
};

TEST_P(ArenaScreenFitTest, TheCanvasAndTheUiCameraFollowTheScreensShape) {
    const ScreenCase& c = GetParam();
    ASSERT_TRUE(BootUntilStarted({}));
    engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    ASSERT_NE(canvas->GetComponent<Proj_ylm::HorCamvasAuto>(), nullptr);
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), c.match);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Proj_ylm::CanvasAdaptive>()->widthControlsHeightFactor, c.match);
    EXPECT_EQ(canvas->GetComponent<engine::AspectRatioFitter>()->GetAspectMode(),
              engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    engine::Transform* camera = canvas->GetTransform()->Find("UICamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->GetGameObject()->GetComponent<engine::Camera>()->GetOrthographicSize(), c.orthoSize, 1e-3f);
}

// Size 5 shows 2 x 5 x width / height units across: 5.625 on the 9:16 phone and 4.6 on the
// notched one, both below 7.2, so the size grows to 7.2 / (2 x width / height); the tablet shows
// 7.5 and keeps it.
const ScreenCase kScreens[] = {
    {"Shipped9x16", 1080, 1920, 0.0f, 6.4f},
    {"Notched", 1080, 2340, 0.0f, 7.8f},
    {"Tablet", 1536, 2048, 1.0f, 5.0f},
};

INSTANTIATE_TEST_SUITE_P(Arena, ArenaScreenFitTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Arena
