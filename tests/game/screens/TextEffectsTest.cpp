// The text outline effect's vertex work and the language text's best fit, arguments and locks.
#include "engine/assets/Font.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangData.h"
#include "framework/ui/LangModule.h"
#include "game/screens/RegisterTypes.h"
#include "game/screens/widgets/LangFontMgr.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/MyOutline.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::UIVertex;
using GMModule::MyOutline;
using RQDFramework::UI::LangText;
using RQDFramework::UI::LangTextInfo;

// Checks the outline effect's vertex work and the language text. The vertex tests need no scene:
// they build glyph lists by hand, pass them to the static functions of MyOutline, which change the
// list in place, and compare single vertices. The component tests create real objects, fill the
// language table before any key is looked up, and read back the mesh or the shown value. Glyph
// lists here hold six vertices per glyph, two triangles, whereas a text's plain mesh holds four.
UIVertex V(float x, float y, float u, float v) {
    UIVertex vx;
    vx.position = {x, y, 0};
    // The last two components start at 0.5, so finding 0 there after processing proves they were
    // cleared.
    vx.uv0 = {u, v, 0.5f, 0.5f};
    // Four different values make it visible if processing changes or reorders uv3.
    vx.uv3 = {7, 8, 9, 10};
    return vx;
}

/// A 10 x 20 glyph at (x0, 0) as the text builds it: TL, TR, BR, BR, BL, TL.
std::vector<UIVertex> Glyph(float x0 = 0) {
    // Texture coordinates run from 0 to 1 over the 10 x 20 box, so one unit of movement is worth
    // 0.1 in u and 0.05 in v.
    UIVertex tl = V(x0, 20, 0, 1), tr = V(x0 + 10, 20, 1, 1), br = V(x0 + 10, 0, 1, 0), bl = V(x0, 0, 0, 0);
    return {tl, tr, br, br, bl, tl};
}

TEST(MyOutlineVertices, EachGlyphCornerMovesOutwardWithItsAtlasCoordinatesAndTheGlyphBox) {
    struct Case {
        float width;
        std::size_t index;  // vertex of the stream
        float x, y, u, v;
    };
    // With width 2 the top-left corner goes from (0, 20) to (-2, 22). Its u becomes 0 - 2 * 0.1 =
    // -0.2 and its v becomes 1 + 2 * 0.05 = 1.1, so the glyph's picture keeps its scale while the
    // quad gets bigger.
    const Case cases[] = {
        {2, 0, -2, 22, -0.2f, 1.1f},  // top-left, first triangle
        {2, 1, 12, 22, 1.2f, 1.1f},   // top-right
        {2, 2, 12, -2, 1.2f, -0.1f},  // bottom-right
        {2, 4, -2, -2, -0.2f, -0.1f}, // bottom-left, second triangle
        {2, 5, -2, 22, -0.2f, 1.1f},  // top-left again: both triangles agree
        {0, 0, 0, 20, 0, 1},          // no width: unchanged position and uv0.xy
    };
    for (const Case& c : cases) {
        std::vector<UIVertex> list = Glyph();
        MyOutline::ProcessVertices(list, c.width);
        const UIVertex& v = list[c.index];
        EXPECT_FLOAT_EQ(v.position.x, c.x) << c.width << "/" << c.index;
        EXPECT_FLOAT_EQ(v.position.y, c.y) << c.width << "/" << c.index;
        EXPECT_NEAR(v.uv0.x, c.u, 1e-6f) << c.width << "/" << c.index;
        EXPECT_NEAR(v.uv0.y, c.v, 1e-6f) << c.width << "/" << c.index;
        // The glyph's own atlas box, whatever the width; uv0.zw cleared; uv3 kept.
        EXPECT_EQ(v.uv0.z, 0);
        EXPECT_EQ(v.uv0.w, 0);
        // uv1 carries the low corner of the glyph's original texture box and uv2 the high corner.
        // They stay at (0, 0) and (1, 1) even though the vertices' own coordinates now reach past
        // them.
        EXPECT_EQ(v.uv1, (engine::Vector4{0, 0, 0, 0}));
        EXPECT_EQ(v.uv2, (engine::Vector4{1, 1, 0, 0}));
        EXPECT_EQ(v.uv3, (engine::Vector4{7, 8, 9, 10}));
    }
    // A corner exactly at the centre on an axis moves by -width there.
    std::vector<UIVertex> tri = {V(0, 0, 0, 0), V(10, 0, 1, 0), V(5, 10, 0.5f, 1)};
    MyOutline::ProcessVertices(tri, 1);
    EXPECT_FLOAT_EQ(tri[2].position.x, 4);
    EXPECT_FLOAT_EQ(tri[2].position.y, 11);
}

TEST(MyOutlineVertices, TheArcPutsCharactersOnTheCircleAndLeavesTheCentreOneAlone) {
    const float radius = 100;
    // A character centred at x = 0 is unchanged.
    std::vector<UIVertex> centred = Glyph(-5);
    const std::vector<UIVertex> before = centred;
    MyOutline::ApplyArc(centred, radius, 1);
    // Corners q0 q1 q2 q3 = s0 s1 s2 s4, written back as (q0, q1, q2) and (q0, q2, q3).
    const std::pair<std::size_t, std::size_t> corners[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 2}, {5, 4}};
    for (const auto& [out, in] : corners) {
        EXPECT_NEAR(centred[out].position.x, before[in].position.x, 1e-4f) << out;
        EXPECT_NEAR(centred[out].position.y, before[in].position.y, 1e-4f) << out;
    }
    // A quarter circle along: the centre lands at (radius, centre y - radius), turned by -90°.
    const float along = radius * engine::Mathf::PI / 2;
    std::vector<UIVertex> quarter = Glyph(along - 5);
    MyOutline::ApplyArc(quarter, radius, 1);
    // The centre (along, 10) lands at (100, -90). Adding the turned offset (10, 5) gives the
    // expected (110, -85).
    const UIVertex& tl = quarter[0];  // (-5, +10) from the centre turns to (+10, +5)
    EXPECT_NEAR(tl.position.x, radius + 10, 1e-3f);
    EXPECT_NEAR(tl.position.y, 10 - radius + 5, 1e-3f);
    EXPECT_EQ(quarter[3].position, quarter[0].position);
    EXPECT_EQ(quarter[4].position, quarter[2].position);
    // Fewer than six vertices: nothing happens.
    std::vector<UIVertex> three = {V(50, 0, 0, 0), V(60, 0, 1, 0), V(55, 10, 0, 1)};
    MyOutline::ApplyArc(three, radius, 1);
    EXPECT_EQ(three[0].position.x, 50);
}

TEST(MyOutlineVertices, TheGradientRecoloursTopToBottomAndSkipsAFlatLine) {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color::Red(), 0}, {engine::Color::Blue(), 1}}, {{1, 0}, {1, 1}});
    std::vector<UIVertex> list = Glyph();
    // The gradient's own alpha is 1 throughout, so the 128 that is still there afterwards is the
    // vertex's alpha.
    for (UIVertex& v : list) v.color = {255, 255, 255, 128};
    MyOutline::ApplyTextGradient(list, gradient, GMModule::GradientType::Vertical);
    EXPECT_EQ(list[0].color, (engine::Color32{255, 0, 0, 128}));  // top
    EXPECT_EQ(list[2].color, (engine::Color32{0, 0, 255, 128}));  // bottom
    // Runs on the list that is already recoloured. The top-right vertex was red and must become
    // pure blue, which shows that the gradient replaces the colour and does not multiply it; a
    // product would be black.
    MyOutline::ApplyTextGradient(list, gradient, GMModule::GradientType::Horizontal);
    EXPECT_EQ(list[0].color, (engine::Color32{255, 0, 0, 128}));  // left
    EXPECT_EQ(list[1].color, (engine::Color32{0, 0, 255, 128}));  // right
    // All three vertices share y = 5, so there is no height to divide by. The list has to keep its
    // default white.
    std::vector<UIVertex> flat = {V(0, 5, 0, 0), V(10, 5, 1, 0), V(20, 5, 1, 1)};
    MyOutline::ApplyTextGradient(flat, gradient, GMModule::GradientType::Vertical);
    EXPECT_EQ(flat[0].color, (engine::Color32{255, 255, 255, 255}));
}

class TextComponentsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Proj_ylm::RegisterScreensTypes();
    }
    engine::GameObject* UI(const std::string& name, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    void Lang(std::initializer_list<std::pair<const char*, const char*>> rows) {
        GameFramework::LangModule::LangTable table;
        for (const auto& [id, text] : rows) {
            auto row = std::make_shared<GameFramework::LangData>();
            row->id = id;
            // Both languages get the same text, so the results do not depend on which of the two
            // is current.
            row->zh_cn = row->en = text;
            table[id] = row;
        }
        GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(table);
    }
};

TEST_F(TextComponentsTest, TheOutlineEffectDrawsTheShadowFirstOnTheWidenedAndCurvedText) {
    engine::GameObject* go = UI("Label", {200, 40});
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("AB");
    text->SetFontSize(20);
    // Taken before the outline is added, because the effect changes the vertex count of the mesh.
    const std::size_t plain = text->GetMesh().vertices.size();  // four per glyph
    auto* outline = go->AddComponent<MyOutline>();
    ASSERT_NE(outline->GetOwnMaterial(), nullptr);
    EXPECT_EQ(text->GetMaterial(), outline->GetOwnMaterial());
    EXPECT_EQ(outline->GetOwnMaterial()->GetShaderName(), "Tool/MyOutline");
    text->SetVerticesDirty();

    outline->outlineWidth = 1;
    outline->UseCurve = true;
    outline->UseArc = true;  // the curve wins
    // A single key gives one colour everywhere. Alpha 0.5 of 255 is 127.5, which ends up as 127 in
    // the check below.
    outline->shadowGradient.SetKeys({{engine::Color::Black(), 0}}, {{0.5f, 0}});
    outline->ShadowOutlineOffset({3, -4});
    outline->BUseShadow(true);
    EXPECT_EQ(outline->GetOwnMaterial()->GetVector("_OutlineOffset"), (engine::Vector4{3, -4, 0, 0}));
    const engine::UIMesh& mesh = text->GetMesh();
    // Four vertices per glyph become six, and the shadow doubles them: two glyphs with 8 vertices
    // give 8 / 4 * 6 * 2 = 24.
    ASSERT_EQ(mesh.vertices.size(), plain / 4 * 6 * 2);
    // The shadow fills the first half of the mesh, so it is drawn before the main text and lies
    // beneath it.
    const std::size_t half = mesh.vertices.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        const UIVertex& shadow = mesh.vertices[i];
        const UIVertex& main = mesh.vertices[half + i];
        EXPECT_FLOAT_EQ(shadow.position.x, main.position.x + 3) << i;
        EXPECT_FLOAT_EQ(shadow.position.y, main.position.y - 4) << i;
        // An x of -1 in uv3 marks shadow vertices; the main copy must not carry it.
        EXPECT_EQ(shadow.uv3.x, -1) << i;
        EXPECT_EQ(shadow.color, (engine::Color32{0, 0, 0, 127})) << i;
        EXPECT_NE(main.uv3.x, -1) << i;
    }
    // The curve, read at x plus half the rect's width, lifts the widened main text.
    for (std::size_t i = half; i < mesh.vertices.size(); i += 7) {
        const UIVertex& v = mesh.vertices[i];
        const float lift = outline->curve.Evaluate(v.position.x + 100) * 0.01f;
        // The outline of 1 takes the glyph edges from 20 and 0 to 21 and -1, and the lift is added
        // on top. A vertex may lie on either edge, hence the two accepted heights.
        EXPECT_TRUE(std::fabs(v.position.y - (21 + lift)) < 1e-3f || std::fabs(v.position.y - (-1 + lift)) < 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(outline->curve.Keys().back().time, 200) << "the curve's last key follows the rect's width";
}

TEST_F(TextComponentsTest, BestFitSearchesDownFromTheLargestSizeInStepsOfTwoOrOne) {
    Lang({{"long", ""}});
    struct Case {
        int min, max;
        engine::Vector2 rect;
        std::string text;
        std::vector<int> tried;
        int lines;
    };
    // The labels get a raw pointer, so the font is owned here and outlives all cases of the loop.
    auto font = std::make_unique<engine::Font>("f");
    const std::string never(400, 'x');  // never fits a narrow, tall rect
    std::vector<int> evens, ones;
    // The full list of sizes for text that never fits: steps of two from 30 down to 10, but steps
    // of one when the maximum is 25. The minimum itself is tried in both.
    for (int s = 30; s >= 10; s -= 2) evens.push_back(s);
    for (int s = 25; s >= 10; --s) ones.push_back(s);
    // In the last case the rect is only 25 high, so the search starts at 25 instead of 30 and
    // succeeds at once, leaving a single tried size. A line count of -1 means that the visible
    // lines are not compared.
    const Case cases[] = {
        {10, 30, {10, 1000}, never, evens, -1},
        {10, 25, {10, 1000}, never, ones, -1},
        {10, 30, {200, 50}, std::string(20, 'a'), {30, 28, 26, 24, 22}, 2},
        {10, 30, {200, 25}, std::string(4, 'a'), {25}, 1},  // the rect's height caps the first size
    };
    for (const Case& c : cases) {
        engine::GameObject* go = UI("Fit", c.rect);
        go->AddComponent<LangTextInfo>();
        auto* text = go->AddComponent<LangText>();
        text->SetFont(font.get());
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(c.min);
        text->SetResizeTextMaxSize(c.max);
        text->SetValue(c.text);
        // Called for its effect: building the mesh runs the size search that TriedSizes reports.
        text->GetMesh();
        EXPECT_EQ(text->TriedSizes(), c.tried) << c.rect.x << "x" << c.rect.y << " " << c.max;
        if (c.lines >= 0) {
            EXPECT_EQ(text->VisibleLines(), c.lines);
        }
    }
}

TEST_F(TextComponentsTest, KeysArgumentsAndLocksDecideWhatTheTextShows) {
    Lang({{"wait01", "等待{0}"}, {"plain", "无参数"}});
    engine::GameObject* go = UI("Label", {200, 40});
    auto* info = go->AddComponent<LangTextInfo>();
    auto* text = go->AddComponent<LangText>();
    // The argument replaces {0} in the table's text, and both key and argument are remembered for
    // a later Refresh.
    text->SetFormatText("wait01", {" 1/2"});
    EXPECT_EQ(text->GetValue(), "等待 1/2");
    text->SetText("wait01");  // the stored arguments are not used
    EXPECT_EQ(text->GetValue(), "等待{0}");
    text->Refresh();  // ... until the next refresh
    EXPECT_EQ(text->GetValue(), "等待 1/2");
    text->SetFormatText("plain", {});  // empty arguments still format
    EXPECT_EQ(text->GetValue(), "无参数");

    // The lock holds back only the text shown through keys. SetValue still writes, and key and
    // arguments are still recorded, so they are up to date even though "locked" stays visible.
    info->isLockText = true;
    text->SetValue("locked");
    text->SetKey("wait01");
    text->SetText("plain");
    text->SetFormatText("wait01", {"x"});
    EXPECT_EQ(text->GetValue(), "locked");
    EXPECT_EQ(text->GetKey(), "wait01");
    EXPECT_EQ(info->args, (std::vector<std::string>{"x"}));

    // Without its companion the text is left alone.
    engine::GameObject* bare = UI("Bare", {100, 20});
    // This label has no LangTextInfo beside it. SetValue works without one, while SetText and
    // Refresh must leave the value as it is.
    auto* lone = bare->AddComponent<LangText>();
    lone->SetValue("own");
    lone->SetText("plain");
    lone->Refresh();
    EXPECT_EQ(lone->GetValue(), "own");
}

TEST_F(TextComponentsTest, AFontTableWithoutThePathLogsItAndAnswersNone) {
    RQDFramework::LangFontMgr mgr;
    EXPECT_EQ(mgr.GetFontPath(), "Font/HYJinKaiJ.ttf");  // the fallback language's
    mgr.curFont.first = GameFramework::ELangType::JA;
    EXPECT_EQ(mgr.GetFontPath(), "Font/Jellee.ttf");
    mgr.fontPathDic.clear();
    bool called = false;
    // A non-null marker that is never dereferenced. Only the callback can turn it into nullptr, so
    // the check below cannot pass by default.
    engine::Font* got = reinterpret_cast<engine::Font*>(1);
    mgr.GetFontByLangType(GameFramework::ELangType::EN, [&](engine::Font* f) {
        called = true;
        got = f;
    });
    // No frame is stepped after the request, so a missing path must be answered within the call
    // itself.
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_GT(capture->Count("没有EN对应的字体"), 0);
}

} // namespace
