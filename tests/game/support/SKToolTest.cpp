// The strict parsers, duration texts, colours, grey text, breadth-first search and the
// scene-object shortcuts of the second tool class.
#include "game/support/SKTool.h"

#include "engine/assets/Material.h"
#include "engine/player/Player.h"
#include "engine/render/MeshRenderer.h"
#include "game/support/IToClass.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Proj_ylm {
namespace {

using engine::GameObject;
using engine::Vector3;

// Feeds fixed inputs to the static helpers and compares exact results, which pins down the values,
// texts and exception types callers see. The parse and text tests run without a scene. The scene
// tests share a fixture that builds objects with Make and records console output in capture; the
// counts add up within a test, so the order of calls decides the expected numbers. Rank has
// explicit values so that converting Gold must give 3 and not its position in the list.
enum class Rank { Bronze = 1, Gold = 3 };

// The override fills and returns a fresh Point and leaves the object it is called on unchanged. It
// reads the pieces unscaled (false), so "4_5" gives 4 and 5; with the scaling on, 4 would become
// 0.004 and the cast to int would cut it to 0.
struct Point : IToClass<Point> {
    int a = 0, b = 0;
    Point ToClass(std::string_view text) override {
        Point p;
        const auto v = SKTool::ToVector2(text, false);
        p.a = static_cast<int>(v.x);
        p.b = static_cast<int>(v.y);
        return p;
    }
};

// Blanks around an integer and one leading sign are accepted, but the rest of the text must be a
// number. Two failures are kept apart: malformed text throws invalid_argument, a well-formed
// number that does not fit throws out_of_range.
TEST(SKToolParseTest, NumbersAreStrict) {
    EXPECT_EQ(SKTool::ToInt("42"), 42);
    EXPECT_EQ(SKTool::ToInt(" -7 "), -7);
    EXPECT_EQ(SKTool::ToInt("+3"), 3);
    EXPECT_FLOAT_EQ(SKTool::ToFloat("1.5e2"), 150.0f);
    EXPECT_DOUBLE_EQ(SKTool::ToDouble("-0.125"), -0.125);
    for (const char* bad : {"", "abc", "1.5", "1,000", "+-1", "12x"}) EXPECT_THROW(SKTool::ToInt(bad), std::invalid_argument) << bad;
    // "nan" and "inf" are refused although the standard library's own float parsing accepts them,
    // so a parsed float cannot bring in a non-finite value that way.
    for (const char* bad : {"", "x", "1,5", "nan", "inf"}) EXPECT_THROW(SKTool::ToFloat(bad), std::invalid_argument) << bad;
    // One more than the largest 32-bit int, 2147483647: the text is well formed, so the range
    // error is the one expected.
    EXPECT_THROW(SKTool::ToInt("2147483648"), std::out_of_range);
    EXPECT_THROW(SKTool::ToDouble("1e999"), std::out_of_range);
    EXPECT_EQ(SKTool::ToInt(Rank::Gold), 3);
}

TEST(SKToolParseTest, VectorsFromUnderscorePieces) {
    // Three underscores make four pieces. Empty pieces are kept, also at the end, so a missing
    // value does not shift the ones after it.
    EXPECT_EQ(SKTool::ToArr("a__b_"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SKTool::ToArr(""), (std::vector<std::string>{""}));
    // With true the pieces count as thousandths: 1500 becomes 1.5 and -250 becomes -0.25. The
    // third coordinate is not read from the text and stays 0.
    EXPECT_EQ(SKTool::ToVector3("1500_-250", true), Vector3(1.5f, -0.25f, 0));
    EXPECT_EQ(SKTool::ToVector3("1500_-250", false), Vector3(1500, -250, 0));
    EXPECT_EQ(SKTool::ToVector2("10_20_30", true), engine::Vector2(0.01f, 0.02f));
    // ToVector needs three pieces and ignores the fourth. ToVector3, despite its name, is content
    // with two, which is why "1_2" fails below for ToVector alone.
    EXPECT_EQ(SKTool::ToVector("1_2_3_4"), Vector3(1, 2, 3));
    EXPECT_THROW(SKTool::ToVector3("1500", false), std::out_of_range);
    EXPECT_THROW(SKTool::ToVector("1_2"), std::out_of_range);
    // The second piece exists but is no number, hence invalid_argument here and out_of_range for a
    // piece that is absent.
    EXPECT_THROW(SKTool::ToVector3("1_x", false), std::invalid_argument);
    const Point p = SKTool::ToClass<Point>("4_5");
    EXPECT_EQ(p.a, 4);
    EXPECT_EQ(p.b, 5);
}

// At most two units are written and the smaller rest is dropped: 3725 s is 1 h 2 min 5 s and gives
// "1h2m". Anything under 60, negative values included, is written as bare seconds.
TEST(SKToolTextTest, DurationTexts) {
    const std::pair<std::int64_t, const char*> cases[] = {{3725, "1h2m"}, {3600, "1h0m"}, {3599, "59m59s"}, {125, "2m5s"},
                                                          {60, "1m0s"},   {59, "59s"},    {0, "0s"},       {-5, "-5s"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(SKTool::ToDataTime(seconds), text) << seconds;
    EXPECT_EQ(SKTool::ToDataTime(125), "2m5s");
    // The fraction is cut, not rounded; rounding 125.9 to 126 would give "2m6s".
    EXPECT_EQ(SKTool::ToDataTime(125.9f), "2m5s");
    EXPECT_EQ(SKTool::ToDataTime(3725.5), "1h2m");
    // Converting NaN to an integer is undefined in C++, so the result for it is fixed at zero
    // seconds.
    EXPECT_EQ(SKTool::ToDataTime(std::nan("")), "0s");
}

TEST(SKToolTextTest, ColoursAndGreyText) {
    EXPECT_EQ(SKTool::StringByColor("#FF0000"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(SKTool::StringByColor("#F00"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(SKTool::StringByColor("red"), engine::Color(1, 0, 0, 1));
    // An unknown name falls back to white without throwing, so a caller cannot tell a bad colour
    // text from a real white.
    EXPECT_EQ(SKTool::StringByColor("notacolour"), engine::Color::White());
    EXPECT_EQ(SKTool::StringByColor("FF0000"), engine::Color::White());  // needs the "#"

    std::string text = "Buy <b>now</b>";
    SKTool::SetGray_SK(text, true);
    EXPECT_EQ(text, "<Color=#808080>Buy <b>now</b></Color>");
    // The helper does not look for an existing grey tag, so greying twice wraps twice.
    SKTool::SetGray_SK(text, true);
    EXPECT_EQ(text, "<Color=#808080><Color=#808080>Buy <b>now</b></Color></Color>");  // nested
    // Removing the grey also strips the <b> pair, so switching on and off does not bring back the
    // starting text "Buy <b>now</b>".
    SKTool::SetGray_SK(text, false);
    EXPECT_EQ(text, "Buy now");  // every tag goes, its own included
    std::string lone = "a < b";
    SKTool::SetGray_SK(lone, false);
    // A "<" with no closing ">" is not taken for a tag and stays.
    EXPECT_EQ(lone, "a < b");
}

// Two unrelated component types: Marker is attached and found, Other is the type a lookup or cast
// must miss.
class Marker : public engine::Behaviour {};
class Other : public engine::Behaviour {};

class SKToolSceneTest : public gametest::SceneObjectTest {};

TEST_F(SKToolSceneTest, SearchIsBreadthFirst) {
    GameObject* root = Make("root");
    // The nested twin is created first and hangs under the first child, so a depth-first search
    // would return it. Breadth-first must return the shallower one made next.
    Make("twin", Make("first", root));
    GameObject* direct = Make("twin", root);
    EXPECT_EQ(SKTool::GetOutChild(root, "twin"), direct);
    // The search includes the object it starts from.
    EXPECT_EQ(SKTool::GetOutChild(root, "root"), root);
    EXPECT_EQ(SKTool::GetOutChild(root->GetTransform(), "none"), nullptr);

    Marker* marker = direct->AddComponent<Marker>();
    EXPECT_EQ(SKTool::GetOutChildCompent<Marker>(root->GetTransform(), "twin"), marker);
    EXPECT_EQ(SKTool::GetOutChildCompent<Other>(root->GetTransform(), "twin"), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "twin 物体没有这个组件Other"), 1);
    EXPECT_EQ(SKTool::GetOutChildCompent<Marker>(root->GetTransform(), "ghost"), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Log, "没有找到该物体:ghost"), 1);
    EXPECT_EQ(SKTool::GetOutCompent<Marker>(root->GetTransform(), "twin"), marker);
    EXPECT_EQ(SKTool::GetOutUICompent<Other>(root->GetTransform(), "twin"), nullptr);
    EXPECT_EQ(SKTool::Show<Marker>(root, "ghost"), nullptr);
    // The total of 2 matches the two misses just above: a type that twin lacks and a name that is
    // not in the tree.
    EXPECT_EQ(capture->Count("没有查找到该组件"), 2);
}

TEST_F(SKToolSceneTest, CastsLogAndRethrow) {
    GameObject* go = Make("cast");
    engine::Component* asComponent = go->AddComponent<Marker>();
    EXPECT_NE(SKTool::AS<Marker>(asComponent), nullptr);
    // A null input is logged as an error and returned as null, whereas a wrong type is logged and
    // then throws. The static_cast gives the bare nullptr a type for the call.
    EXPECT_EQ(SKTool::AS<Marker>(static_cast<engine::Component*>(nullptr)), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "空类型"), 1);
    EXPECT_THROW(SKTool::AS<Other>(asComponent), std::bad_cast);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "engine.Behaviour"), 1);
    EXPECT_EQ(SKTool::Clone(std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
    // Whichever call runs first adds the component; the other must find that same one and not add
    // a second.
    EXPECT_EQ(SKTool::GetOrAddComponent<Other>(go), SKTool::GetOrAddComponent<Other>(go));
}

TEST_F(SKToolSceneTest, ShortcutsOnSceneObjects) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    SKTool::Hide(parent);
    // IsActive looks at the whole parent chain: the child counts as inactive while its parent is
    // hidden, though its own flag stays true.
    EXPECT_FALSE(SKTool::IsActive(child));
    EXPECT_TRUE(child->ActiveSelf());
    SKTool::Show(parent->GetTransform());
    EXPECT_TRUE(SKTool::IsActive(child->GetTransform()));
    SKTool::Hide(static_cast<GameObject*>(nullptr));
    EXPECT_FALSE(SKTool::IsChildNull(parent->GetTransform()));
    EXPECT_TRUE(SKTool::IsChildNull(child->GetTransform()));
    // Hiding by size sets the local scale to zero and returns the object, so calls can be chained.
    EXPECT_EQ(SKTool::SetActiveBySize(child, false)->GetTransform()->GetLocalScale(), Vector3::Zero());
    EXPECT_EQ(SKTool::Name(child, "renamed")->GetName(), "renamed");
    GameObject* empty = SKTool::EmptySceneObject(nullptr, "Empty");
    EXPECT_EQ(empty->GetName(), "Empty");
    EXPECT_EQ(empty->GetTransform()->GetPosition(), Vector3::Zero());

    parent->GetTransform()->SetPosition({3, 0, 0});
    GameObject* loose = Make("loose");
    loose->GetTransform()->SetPosition({9, 9, 9});
    // With true the child is moved onto its new father: its world position goes from (9, 9, 9) to
    // the parent's (3, 0, 0).
    SKTool::SetFather(loose->GetTransform(), parent->GetTransform(), true);
    EXPECT_EQ(loose->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(loose->GetTransform()->GetPosition(), Vector3(3, 0, 0));

    GameObject* target = Make("target");
    target->GetTransform()->SetPosition({1, 2, 3});
    GameObject* follower = Make("follower");
    SKTool::SetPosAndRotByTransform(follower, target->GetTransform(), false);
    EXPECT_EQ(follower->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    // With true the follower keeps its local (1, 2, 3) and is placed relative to the target, so
    // its world position is the sum of both: (2, 4, 6).
    SKTool::SetPosAndRotByTransform(follower, target->GetTransform(), true);
    EXPECT_EQ(follower->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));  // local values kept
    EXPECT_EQ(follower->GetTransform()->GetPosition(), Vector3(2, 4, 6));

    // The layer is set on the parent but checked on the child, as it must reach descendants too.
    SKTool::SetLayer(parent, 5);
    EXPECT_EQ(child->GetLayer(), 5);
}

TEST_F(SKToolSceneTest, MaterialGoesIntoTheFirstSlot) {
    GameObject* go = Make("mesh");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    engine::Material material("Grey", "UI/Grey");
    // The same pointer comes back from the call and from the renderer, so the material is shared
    // and not copied.
    EXPECT_EQ(SKTool::SetMaterial(renderer, &material), &material);
    EXPECT_EQ(renderer->GetSharedMaterial(), &material);
    EXPECT_EQ(material.GetShaderName(), "UI/Grey");
}

} // namespace
} // namespace Proj_ylm
