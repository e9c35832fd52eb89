/*
 * Checks two effects that recolour text vertices, mostly by calling ModifyMesh directly on
 * hand-made vertices and reading them back with PopulateUIVertex. The two-colour effect keeps the
 * vertices and only blends their colours by height, while the three-colour one cuts a glyph into
 * more triangles. The last test goes through a real Text instead, where Rebuild brings the effect
 * into the mesh.
 */
#include "framework/ui/TextVerticalGradientThreeColor.h"
#include "framework/ui/TextVerticalGradientTwoColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework {
namespace {

using engine::Color32;
using engine::UIVertex;

/// One glyph quad as a text draws it: TL, TR, BR, BL at x 0..10, y 0..20, half transparent.
engine::VertexHelper Glyph() {
    engine::VertexHelper vh;
    const Color32 c{200, 100, 50, 128};
    vh.AddVert({0, 20, 0}, c, {0, 1, 0, 0});
    vh.AddVert({10, 20, 0}, c, {1, 1, 0, 0});
    vh.AddVert({10, 0, 0}, c, {1, 0, 0, 0});
    vh.AddVert({0, 0, 0}, c, {0, 0, 0, 0});
    // The two triangles share the TL to BR diagonal, so four vertices serve six indices.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}

class TextGradientTest : public frameworktest::FrameworkTest {
protected:
    template <class T>
    T* Effect() {
        // No Text is added, because the tests hand their own vertices to ModifyMesh.
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<T>();
    }
};

// The vertices span y 0 to 20, so y 5 is a quarter of the way up: 0.25 * 255 = 63.75, expected as
// 63, and y 10 gives 127.5, expected as 127. Fractions are cut off, not rounded. Nothing remains
// of the original grey 9 or its alpha 128.
TEST_F(TextGradientTest, TwoColorBlendsByHeightVertexByVertex) {
    auto* g = Effect<TextVerticalGradientTwoColor>();
    engine::VertexHelper vh;
    for (float y : {0.0f, 5.0f, 10.0f, 20.0f}) vh.AddVert({0, y, 0}, Color32{9, 9, 9, 128}, {});
    g->ModifyMesh(vh);
    const Color32 expected[] = {{0, 0, 0, 255}, {63, 63, 63, 255}, {127, 127, 127, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        vh.PopulateUIVertex(v, i);
        EXPECT_EQ(v.color, expected[i]) << i;
    }
}

// A center of exactly 0 or 1 gives the whole glyph one flat colour instead of a blend.
TEST_F(TextGradientTest, TwoColorCenterAtTheEnds) {
    auto* g = Effect<TextVerticalGradientTwoColor>();
    g->bottomColor = {10, 20, 30, 255};
    g->topColor = {200, 210, 220, 255};
    for (float center : {0.0f, 1.0f}) {
        g->center = center;
        engine::VertexHelper vh = Glyph();
        g->ModifyMesh(vh);
        for (int i = 0; i < 4; ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            EXPECT_EQ(v.color, center == 0.0f ? g->bottomColor : g->topColor);
        }
    }
    // Just above 0 the blend is back, with the middle colour (10 + 200) / 2 = 105 reached at
    // 0.001. From there 0.5 is 0.499 / 0.999 of the way to the top: 105 + 95 * 0.4995 = 152.45,
    // expected as 152.
    g->center = 0.001f;
    EXPECT_EQ(g->GetColor(g->bottomColor, g->topColor, 0.0f), g->bottomColor);
    EXPECT_EQ(g->GetColor(g->bottomColor, g->topColor, 0.001f), (Color32{105, 115, 125, 255})) << "the middle colour";
    EXPECT_EQ(g->GetColor(g->bottomColor, g->topColor, 0.5f), (Color32{152, 162, 172, 255})) << "half way on to the top";
}

// Five bands of two triangles make 5 * 6 = 30 vertices, one for each index, so triangles share
// none. The cuts lie at fractions of the height: 0.85 * 20 = 17 and 0.3 * 20 = 6.
TEST_F(TextGradientTest, ThreeColorCutsAGlyphIntoFiveBands) {
    auto* g = Effect<TextVerticalGradientThreeColor>();
    engine::VertexHelper vh = Glyph();
    g->ModifyMesh(vh);
    ASSERT_EQ(vh.CurrentVertCount(), 30);
    ASSERT_EQ(vh.CurrentIndexCount(), 30);
    UIVertex v;
    vh.PopulateUIVertex(v, 0);
    EXPECT_EQ(v.color, (Color32{200, 100, 50, 128})) << "the top-left corner keeps the text colour";
    vh.PopulateUIVertex(v, 2);  // R85
    EXPECT_EQ(v.position, engine::Vector3(10, 17, 0));
    EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
    EXPECT_NEAR(v.uv0.y, 0.85f, 1e-6);
    EXPECT_EQ(v.normal, engine::Vector3(0, 0, 0));
    vh.PopulateUIVertex(v, 16);  // L30
    EXPECT_EQ(v.position, engine::Vector3(0, 6, 0));
    EXPECT_EQ(v.color, (Color32{0, 0, 255, 255}));
    vh.PopulateUIVertex(v, 28);  // BL
    EXPECT_EQ(v.position, engine::Vector3(0, 0, 0));
    // The expected values match a product divided by 256 and cut off: 255 * 255 gives 254, 255 * 2
    // gives 1 and 128 * 128 gives 64. Full white therefore darkens a channel by one step.
    EXPECT_EQ(TextVerticalGradientThreeColor::Multiply({255, 255, 128, 0}, {255, 2, 128, 9}), (Color32{254, 1, 64, 0}));
}

TEST_F(TextGradientTest, ADisabledEffectLeavesTheTextMesh) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("ab");
    // Copied before the effect is added, so the final comparison is with a mesh it never touched.
    const auto plain = text->GetMesh().vertices;
    auto* g = go->AddComponent<TextVerticalGradientThreeColor>();
    text->Rebuild();
    EXPECT_EQ(text->GetMesh().vertices.size(), 60u) << "two glyphs, thirty vertices each";
    g->SetEnabled(false);
    text->Rebuild();
    EXPECT_EQ(text->GetMesh().vertices, plain);
}

} // namespace
} // namespace GameFramework
