/*
 * Checks how a rect's size and place follow from the canvas scale, anchors, offsets, pivot and
 * local scale. Sizes from GetRect are in canvas units, while world corners are in screen pixels;
 * the fixture's scale factor of 1.5 links the two. The tests read results straight after the
 * setters without stepping the player, so the values have to be up to date on each read.
 */
#include "tests/engine/ui/UITestSupport.h"

#include "engine/app/Application.h"

namespace enginetest {
namespace {

using engine::Vector2;

class RectTransformTest : public UIFixture {};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInReferenceUnits) {
    // 1920 / 1280 = 1.5 with the height matched.
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.5f);
    // 1080 / 1.5 = 720 wide and 1920 / 1.5 = 1280 high.
    engine::Rect r = RT(canvasObject)->GetRect();
    EXPECT_FLOAT_EQ(r.width, 720.0f);
    EXPECT_FLOAT_EQ(r.height, 1280.0f);
    // Corner 0 is the lower left and corner 2 the upper right.
    auto corners = RT(canvasObject)->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3);
    EXPECT_NEAR(corners[2].x, 1080.0f, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920.0f, 1e-3);

    // The new resolution keeps the height at 1920, so with the height still matched the factor
    // would stay 1.5. Matching the width gives 2, and 1920 / 2 = 960 units of height.
    scaler->SetMatchWidthOrHeight(0.0f);
    engine::Screen::SetResolution(1440, 1920);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2.0f) << "width matched: 1440 / 720";
    EXPECT_FLOAT_EQ(RT(canvasObject)->GetRect().height, 960.0f);
}

TEST_F(RectTransformTest, StretchedChildFollowsOffsets) {
    engine::RectTransform* rt = RT(MakeUI("Root"));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    EXPECT_FLOAT_EQ(rt->GetRect().width, 720.0f);
    // Offsets are measured from the anchors, so an inset is positive at the lower left and
    // negative at the upper right: 720 - 180 - 180 = 360.
    rt->SetOffsetMin({180, 0});
    rt->SetOffsetMax({-180, 0});
    EXPECT_FLOAT_EQ(rt->GetRect().width, 360.0f);
    EXPECT_FLOAT_EQ(rt->GetOffsetMin().x, 180.0f);
    EXPECT_FLOAT_EQ(rt->GetOffsetMax().x, -180.0f);
    EXPECT_FLOAT_EQ(rt->GetAnchoredPosition().x, 0.0f) << "a symmetric inset keeps the centre";
}

TEST_F(RectTransformTest, ARectScaledToNothingHoldsNoPoint) {
    engine::RectTransform* rt = RT(MakeUI("Cover"));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    EXPECT_TRUE(rt->ContainsWorldPoint({100, 1500}));
    rt->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    // The second point is the screen centre, the very spot the rect shrinks to, so it would catch
    // a test that counts points on the edge as inside.
    for (Vector2 p : {Vector2{100, 1500}, Vector2{540, 960}}) EXPECT_FALSE(rt->ContainsWorldPoint(p)) << p.x << "," << p.y;
}

TEST_F(RectTransformTest, AnchoredPositionPlacesThePivot) {
    engine::GameObject* go = MakeUI("Box");
    engine::RectTransform* rt = RT(go);
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({10, 20});
    // Centre anchors: the pivot sits 10, 20 from the canvas centre.
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalPosition().x, 10.0f);
    auto corners = rt->GetWorldCorners();
    // The centred pivot puts the lower-left corner half the size back: 540 - 40 * 1.5 = 480 and
    // 960 - 5 * 1.5 = 952.5 pixels.
    EXPECT_NEAR(corners[0].x, 540.0f + (10 - 50) * 1.5f, 1e-3);
    EXPECT_NEAR(corners[0].y, 960.0f + (20 - 25) * 1.5f, 1e-3);

    go->GetTransform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(0, 0)) << "a local position written directly is taken over";

    // Only the named axis changes; the height keeps the 50 set above.
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 300.0f);
    EXPECT_FLOAT_EQ(rt->GetRect().height, 50.0f);
}

TEST_F(RectTransformTest, CornerAnchorsAndPivot) {
    struct Case {
        Vector2 anchor;
        Vector2 pivot;
        Vector2 lowerLeft;  ///< in canvas units from the canvas's lower-left corner
    };
    // The expected corners follow from a canvas of 720 x 1280 and a box of 100 x 100: 720 - 100 =
    // 620 and 1280 - 100 = 1180 at the upper right, 360 - 50 = 310 at the bottom centre.
    for (const Case& c : {Case{{0, 0}, {0, 0}, {0, 0}}, Case{{1, 1}, {1, 1}, {620, 1180}}, Case{{0.5f, 0}, {0.5f, 0}, {310, 0}}}) {
        engine::RectTransform* rt = RT(MakeUI("Corner"));
        rt->SetAnchorMin(c.anchor);
        // With both anchors on one point, the size delta is the box's whole size.
        rt->SetAnchorMax(c.anchor);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta({100, 100});
        auto corners = rt->GetWorldCorners();
        EXPECT_NEAR(corners[0].x / 1.5f, c.lowerLeft.x, 1e-2) << c.anchor.x;
        EXPECT_NEAR(corners[0].y / 1.5f, c.lowerLeft.y, 1e-2) << c.anchor.y;
    }
}

} // namespace
} // namespace enginetest
