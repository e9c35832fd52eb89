// The shared widgets of the screens: background and safe-area adapters, the sliced fill image,
// the press animation, model clicks and outlets, the recycling list and the currency fly.
#include "engine/app/Application.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "framework/data/AppSetting.h"
#include "game/screens/RegisterTypes.h"
#include "game/screens/widgets/BgAdapter.h"
#include "game/screens/widgets/ButtonAnimation.h"
#include "game/screens/widgets/CurrencyTextController.h"
#include "game/screens/widgets/ExtendImage.h"
#include "game/screens/widgets/ModelClick.h"
#include "game/screens/widgets/ModelOutlet.h"
#include "game/screens/widgets/ScrollItem.h"
#include "game/screens/widgets/ScrollView.h"
#include "game/screens/widgets/SpecialAdapter.h"
#include "platform/tween/Tweens.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises the shared widgets on small hierarchies built in code, without any screen. A test sets
// a widget's public fields after adding it, steps the player so that the widget does its work, and
// then compares offsets, scales, mesh vertices or child counts. Two derived fixtures add a sliced
// image and a currency bar with its named children. Screen size, safe area and the portrait flag
// are shared static state, so the fixture puts them back after every test.
class WidgetsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Proj_ylm::RegisterScreensTypes();
    }
    void TearDown() override {
        // These values would outlive the test and change the layout seen by the next one. They are
        // reset before the base class tears the game down.
        GameFramework::AppSetting::IsPortrait = false;
        engine::Screen::SetResolution(1080, 1920);
        engine::Screen::SetSafeArea({0, 0, 0, 0});
        GameTest::TearDown();
    }
    static engine::GameObject* UI(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The parent is set before the RectTransform is added and without keeping the world
        // position, so the object takes its place relative to the parent.
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
};

TEST_F(WidgetsTest, TheBackgroundGrowsOverTheNotchBandOnlyOnTallScreensWithBothFlags) {
    struct Case {
        int width, height;
        bool top, bottom;
        float grow;  // added at the top and, with both flags, at the bottom
    };
    // Both tall cases use 2340 lines; at 2160 the same two flags change nothing. The bottom flag
    // works only together with the top one: alone it gives 0, and the top flag alone grows the top
    // edge only.
    const Case cases[] = {
        {1080, 2340, true, true, 85}, {1080, 2340, false, true, 0}, {1080, 2160, true, true, 0}, {1080, 2340, true, false, 85},
    };
    GameFramework::AppSetting::IsPortrait = true;
    for (const Case& c : cases) {
        // The resolution is set before canvas and adapter exist, so the adapter's first step
        // already sees the case's screen.
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* canvas = UI("Canvas", nullptr, {1080, 1920});
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        engine::GameObject* bg = UI("Bg", canvas, {1080, 1920});
        auto* adapter = bg->AddComponent<RQDFramework::UI::BgAdapter>();
        adapter->isIgnoreTopAdaptiveBangs = c.top;
        adapter->isIgnoreBotAdaptiveBangs = c.bottom;
        auto* rt = bg->GetComponent<engine::RectTransform>();
        // The offsets are taken before the first step, while the adapter has not yet run, so the
        // differences below are the growth alone.
        const engine::Vector2 max = rt->GetOffsetMax(), min = rt->GetOffsetMin();
        player->Step();
        EXPECT_FLOAT_EQ(rt->GetOffsetMax().y - max.y, c.top ? c.grow : 0) << c.height << c.top << c.bottom;
        // Growing downwards makes the lower offset smaller, so the subtraction runs the other way
        // round than for the top.
        EXPECT_FLOAT_EQ(min.y - rt->GetOffsetMin().y, c.top && c.bottom ? c.grow : 0) << c.height << c.top << c.bottom;
        EXPECT_FLOAT_EQ(bg->GetTransform()->GetLocalScale().x, 1);
        // Destroy takes effect with a later step, hence the step that follows before the next case
        // builds its own canvas.
        engine::Object::Destroy(canvas);
        player->Step();
    }
}

TEST_F(WidgetsTest, TheSafeAreaAdapterMovesTheTopEdgesDownByTheTopBandAndTheBottomEdgesUpByTheBottomInset) {
    struct Case {
        engine::Rect safe;  // {0,0,0,0}: the device reports none, the whole screen is safe
        float top, bottom;  // how far the top edges come down and the bottom edges go up
    };
    // The top band is what remains above the safe rect: 2340 - (63 + 2187) = 90 in the first case
    // and 2340 - 2250 = 90 in the second. The bottom inset is the rect's own y. An all-zero rect
    // must not be taken as a safe area of no height.
    const Case cases[] = {
        {{0, 63, 1080, 2187}, 90, 63},  // notch at the top, home bar at the bottom
        {{0, 0, 1080, 2250}, 90, 0},
        {{0, 0, 0, 0}, 0, 0},
    };
    engine::Screen::SetResolution(1080, 2340);
    for (const Case& c : cases) {
        engine::Screen::SetSafeArea(c.safe);
        engine::GameObject* root = UI("Screen", nullptr, {1080, 2340});
        auto* top = UI("Top", root, {0, 0})->GetComponent<engine::RectTransform>();
        auto* bottom = UI("Bottom", root, {0, 0})->GetComponent<engine::RectTransform>();
        auto* all = UI("Content", root, {0, 0})->GetComponent<engine::RectTransform>();
        auto* gone = UI("Gone", root, {0, 0})->GetComponent<engine::RectTransform>();
        auto* adapter = root->AddComponent<RQDFramework::UI::SpecialAdapter>();
        // The list mixes a live entry, one about to be destroyed and a null one; the live one must
        // still be moved.
        adapter->_topRectTrans = {top, gone, nullptr};
        adapter->_botRectTrans = {bottom};
        adapter->_allRectTrans = {all};
        // Destroyed immediately, not deferred, so that the object is already gone when the adapter
        // first runs.
        engine::Object::DestroyImmediate(gone->GetGameObject());  // an entry whose object is gone is skipped
        player->Step();
        EXPECT_FLOAT_EQ(top->GetOffsetMax().y, -c.top) << c.safe.height;
        // Only one edge of a top or bottom entry moves, so its other offset stays 0. An entry in
        // the third list moves at both edges.
        EXPECT_FLOAT_EQ(top->GetOffsetMin().y, 0) << c.safe.height;
        EXPECT_FLOAT_EQ(bottom->GetOffsetMin().y, c.bottom) << c.safe.height;
        EXPECT_FLOAT_EQ(bottom->GetOffsetMax().y, 0) << c.safe.height;
        EXPECT_FLOAT_EQ(all->GetOffsetMax().y, -c.top) << c.safe.height;
        EXPECT_FLOAT_EQ(all->GetOffsetMin().y, c.bottom) << c.safe.height;
        engine::Object::Destroy(root);
        player->Step();
    }
}

class SlicedFillTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        texture = std::make_unique<engine::Texture2D>("t", 100, 100);
        sprite = std::make_unique<engine::Sprite>("s", texture.get(), engine::Rect{0, 0, 100, 100});
        // Borders of 20 split the 100-wide sprite into columns of 20, 60 and 20. The image is 100
        // wide around 0, so the cuts lie at x = -30 and x = 30, with u = 0.2 and u = 0.8.
        sprite->SetBorder({20, 20, 20, 20});
        go = UI("Bar", nullptr, {100, 100});
        image = go->AddComponent<RQDFramework::UI::ExtendImage>();
        image->SetSprite(sprite.get());
        image->SetType(engine::Image::Type::Filled);
        image->m_SlicedClipMode = true;
    }
    /// Quads as (x min, x max, u min, u max) of their corners 0 and 2.
    std::vector<std::array<float, 4>> Quads() {
        const engine::UIMesh& mesh = image->GetMesh();
        std::vector<std::array<float, 4>> out;
        // Vertices 0 and 2 of a quad are opposite corners, which is enough to get both of its x
        // and u ranges.
        for (std::size_t i = 0; i + 4 <= mesh.vertices.size(); i += 4)
            out.push_back({mesh.vertices[i].position.x, mesh.vertices[i + 2].position.x, mesh.vertices[i].uv0.x, mesh.vertices[i + 2].uv0.x});
        return out;
    }
    // The image and the sprite refer to these by raw pointer, so the fixture keeps them alive. The
    // sprite is declared after its texture and is therefore destroyed first.
    std::unique_ptr<engine::Texture2D> texture;
    std::unique_ptr<engine::Sprite> sprite;
    engine::GameObject* go = nullptr;
    RQDFramework::UI::ExtendImage* image = nullptr;
};

TEST_F(SlicedFillTest, AHorizontalFillCutsTheColumnsWithoutSquashingTheBorders) {
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    struct Case {
        float fill;
        std::size_t quads;
        float lastXMax, lastUMax;
    };
    // A fill cuts the image at x = -50 + 100 * fill, and columns beyond the cut are dropped, three
    // quads each. At 0.9 the cut is x = 40, halfway through the right border, so u is 0.8 + 0.2 /
    // 2 = 0.9. At 0.5 the cut is x = 0 and two columns remain; the centre is squeezed, not cut, so
    // its u still ends at 0.8. At 0.1 half of the left border remains, ending at x = -40 and u =
    // 0.1.
    const Case cases[] = {
        {1.0f, 9, 50, 1.0f},    // the whole sliced sprite
        {0.9f, 9, 40, 0.9f},    // the right border cut at the same fraction
        {0.5f, 6, 0, 0.8f},     // inside the centre: the centre keeps its full texture range
        {0.1f, 3, -40, 0.1f},   // inside the left border
        {0.0f, 3, -50, 0.0f},   // a zero-width left column
    };
    for (const Case& c : cases) {
        image->SetFillAmount(c.fill);
        const auto quads = Quads();
        ASSERT_EQ(quads.size(), c.quads) << c.fill;
        EXPECT_NEAR(quads.back()[1], c.lastXMax, 1e-4f) << c.fill;
        EXPECT_NEAR(quads.back()[3], c.lastUMax, 1e-4f) << c.fill;
        EXPECT_NEAR(quads.front()[0], -50, 1e-4f) << c.fill;
    }
    // Without the centre cell the full fill has eight quads; without the clip mode the plain fill.
    image->SetFillAmount(1);
    image->SetFillCenter(false);
    EXPECT_EQ(Quads().size(), 8u);
    image->m_SlicedClipMode = false;
    // The clip mode is a plain field, so changing it does not rebuild the mesh; it has to be
    // marked dirty by hand.
    image->SetVerticesDirty();
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(SlicedFillTest, AVerticalFillGrowsFromTheBottom) {
    image->SetFillMethod(engine::Image::FillMethod::Vertical);
    image->SetFillAmount(0);
    const engine::UIMesh& mesh = image->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 12u);  // three columns of one zero-height row
    // All vertices of the empty fill collapse onto the bottom edge. If the fill grew from the top,
    // they would lie at 50.
    for (const auto& v : mesh.vertices) EXPECT_FLOAT_EQ(v.position.y, -50);
}

TEST_F(WidgetsTest, APressShrinksAnInteractableButtonAndAReleaseAlwaysRestoresIt) {
    struct Case {
        bool flip, interactable;
        engine::Vector3 pressed;
    };
    // A flipped button is mirrored in x, so its pressed scale is -0.95 there and 0.95 on the other
    // axes. A button that is not interactable stays at 1.
    const Case cases[] = {{false, true, {0.95f, 0.95f, 0.95f}}, {true, true, {-0.95f, 0.95f, 0.95f}}, {false, false, {1, 1, 1}}};
    for (const Case& c : cases) {
        engine::GameObject* go = UI("Btn", nullptr, {100, 40});
        go->AddComponent<engine::Button>()->SetInteractable(c.interactable);
        auto* anim = go->AddComponent<GMModule::ButtonAnimation>();
        anim->Flip = c.flip;
        player->Step();
        // A flipped button starts from its mirrored normal scale, read after the step in which the
        // animation has seen the Flip flag.
        if (c.flip) go->GetTransform()->SetLocalScale(anim->normalScale);
        engine::PointerEventData data;
        anim->OnPointerDown(data);
        player->Run(20);
        const engine::Vector3 s = go->GetTransform()->GetLocalScale();
        EXPECT_NEAR(s.x, c.pressed.x, 1e-4f) << c.flip << c.interactable;
        EXPECT_NEAR(s.y, c.pressed.y, 1e-4f) << c.flip << c.interactable;
        // The scale is forced to 0.5 so that the release has something to restore in every case,
        // including the disabled button that never shrank.
        go->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        anim->OnPointerUp(data);
        player->Run(20);
        // Only y is compared, because the sign of x depends on the flip.
        EXPECT_NEAR(go->GetTransform()->GetLocalScale().y, 1, 1e-4f) << c.flip << c.interactable;
    }
}

TEST_F(WidgetsTest, DestroyingTheTweenTargetEndsThePressTweens) {
    engine::GameObject* go = UI("Btn", nullptr, {100, 40});
    engine::GameObject* target = UI("Target", go, {10, 10});
    auto* anim = go->AddComponent<GMModule::ButtonAnimation>();
    // The tween moves a child but is counted under the animation component. Destroying the child
    // leaves that component alive, so the count can only fall because the target is gone.
    anim->tweenTarget = target->GetTransform();
    player->Step();
    engine::PointerEventData data;
    anim->OnPointerDown(data);
    player->Step();
    EXPECT_EQ(platform::tween::Tweens::TweensOf(anim), 1);
    engine::Object::Destroy(target);
    // The destruction is deferred, so a few frames pass before the tween has to be gone.
    player->Run(3);
    EXPECT_EQ(platform::tween::Tweens::TweensOf(anim), 0);
}

TEST_F(WidgetsTest, ModelClicksAndOutletsAnswerByName) {
    engine::GameObject* model = UI("Model", nullptr, {1, 1});
    auto* click = model->AddComponent<GameFramework::ModelClick>();
    int clicks = 0;
    // With the check turned off, the handler calls clickEvent straight away, without needing a
    // camera or a pointer position.
    click->needCheck = false;
    click->clickEvent = [&] { ++clicks; };
    click->OnMouseDown();
    EXPECT_EQ(clicks, 1);

    auto* outlet = model->AddComponent<GameFramework::ModelOutlet>();
    EXPECT_TRUE(outlet->dicOutletInfo().empty());
    // The name lookup uses a second outlet whose entries are filled in before it is asked for the
    // first time. Unknown names must give nullptr, for nodes and components alike.
    auto* fresh = UI("Other", nullptr, {1, 1})->AddComponent<GameFramework::ModelOutlet>();
    engine::GameObject* hand = UI("Hand", model, {1, 1});
    fresh->OutletInfos = {{"hand", hand->GetTransform()}};
    EXPECT_EQ(fresh->GetNode("hand"), hand->GetTransform());
    EXPECT_EQ(fresh->GetNode("foot"), nullptr);
    EXPECT_NE(fresh->GetComponent<engine::RectTransform>("hand"), nullptr);
    EXPECT_EQ(fresh->GetComponent<engine::RectTransform>("foot"), nullptr);
}

TEST_F(WidgetsTest, TheRecyclingListRendersOnlyTheVisibleEntriesAndReusesThem) {
    engine::GameObject* root = UI("roleView", nullptr, {300, 300});
    engine::GameObject* content = UI("Content", root, {300, 0});
    engine::GameObject* tpl = UI("Item", root, {100, 100});
    tpl->AddComponent<GameFramework::ScrollItem>();
    auto* view = root->AddComponent<GameFramework::ScrollView>();
    view->m_ViewPort = root->GetComponent<engine::RectTransform>();
    view->m_Content = content->GetComponent<engine::RectTransform>();
    view->m_ItemTemplate = tpl;
    std::vector<int> rendered;
    view->m_OnItemRender.AddListener([&](int index, GameFramework::ScrollItem* item) {
        // The item's index has to be set before the listener runs, because listeners may rely on
        // it.
        EXPECT_EQ(item->index, index);
        rendered.push_back(index);
    });
    view->numItems(50);
    // Three entries of 100 fill the 300-high view, and one more is rendered below the edge.
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
    const int made = content->GetTransform()->GetChildCount();
    rendered.clear();
    // 0 is the end of the list. The content is 50 * 100 = 5000 high, so the view starts at 4700
    // and shows 47 to 49; there is no entry 50 for a fourth item.
    view->verticalNormalizedPosition(0);
    EXPECT_EQ(rendered, (std::vector<int>{47, 48, 49}));
    // The child count is unchanged after the jump, so the items made for the top were reused and
    // none were added.
    EXPECT_EQ(content->GetTransform()->GetChildCount(), made);
    rendered.clear();
    view->verticalNormalizedPosition(1);
    view->RefreshList();
    // Scrolling back renders the four top entries once, and RefreshList renders them again
    // although nothing has moved.
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_FALSE(tpl->ActiveSelf());
}

class CurrencyFlyTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        overlay = UI("Overlay", nullptr, {1080, 1920});
        engine::GameObject* root = UI("GoldRoot", overlay, {400, 100});
        // The texts, clones and icons are in place under their names before the controller is
        // added at the end of SetUp.
        for (const char* name : {"textGold", "textDiamond"}) UI(name, root, {100, 40})->AddComponent<engine::Text>();
        for (const char* name : {"IconGoldClone", "IconDiamondClone"}) UI(name, root, {40, 40})->SetActive(false);
        // The icon positions are the flight targets: gold at x = -100, diamonds at x = 100. The
        // opposite signs show which counter a flight went to.
        UI("GoldIcon", root, {40, 40})->GetTransform()->SetLocalPosition({-100, 800, 0});
        UI("DiamondIcon", root, {40, 40})->GetTransform()->SetLocalPosition({100, 800, 0});
        ctrl = root->AddComponent<Proj_ylm::CurrencyTextController>();
    }
    // Flying icons become children of the overlay, next to GoldRoot, which is the one child
    // subtracted here.
    int Icons() const { return overlay->GetTransform()->GetChildCount() - 1; }
    engine::GameObject* overlay = nullptr;
    Proj_ylm::CurrencyTextController* ctrl = nullptr;
};

TEST_F(CurrencyFlyTest, TheAmountSetsTheIconsAndTheCounterRollsForATenthOfASecondEach) {
    struct Case {
        int amount, icons;
    };
    // Each step is checked on both sides of its limit: 50 still gives 5 icons and 51 gives 10, up
    // to 400 with 20 and 401 with 30. An amount of 0 still sends 5.
    const Case cases[] = {{0, 5}, {50, 5}, {51, 10}, {110, 10}, {111, 15}, {290, 15}, {291, 20}, {400, 20}, {401, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(Proj_ylm::CurrencyTextController::GetSpawnEnergyCount(c.amount), c.icons) << c.amount;
        ctrl->StartMove({0, 0, 0}, 100, c.amount, nullptr, 1001);
        EXPECT_EQ(Icons(), c.icons) << c.amount;
        engine::Text* text = ctrl->textGold.Get();
        // The counter rolls for a tenth of a second per icon plus one second: 1.5 s for 5 icons, 4
        // s for 30.
        const float roll = 0.1f * static_cast<float>(c.icons) + 1;
        const double start = engine::Time::UnscaledTime();
        while (engine::Time::UnscaledTime() - start < roll - 0.1) player->Step();
        // With an amount of 0 the start and end texts are equal, so "not finished yet" cannot be
        // told from the text.
        if (c.amount > 0) {
            EXPECT_NE(text->GetText(), std::to_string(100 + c.amount)) << c.amount << " rolled too fast";
        }
        while (engine::Time::UnscaledTime() - start < roll + 0.1) player->Step();
        EXPECT_EQ(text->GetText(), std::to_string(100 + c.amount)) << c.amount;
        player->Run(200);  // the flights end and their icons are destroyed
        EXPECT_EQ(Icons(), 0) << c.amount;
    }
}

TEST_F(CurrencyFlyTest, IconsStartATenthApartAndSkillPointsFlyToTheDiamondCounter) {
    ctrl->StartMove({0, 0, 0}, 0, 1000, nullptr, 1003);
    // Each Ref turns false once its object is destroyed, so the loop below can keep asking for
    // icons that have already landed. Child 0 is GoldRoot and is skipped.
    std::vector<engine::Ref<engine::GameObject>> icons;
    for (int i = 1; i < overlay->GetTransform()->GetChildCount(); ++i) icons.emplace_back(overlay->GetTransform()->GetChild(i)->GetGameObject());
    ASSERT_EQ(icons.size(), 30u);
    const double start = engine::Time::TimeSinceStart();
    double lastStarted = -1;
    float firstX = 0;
    // 4.2 s covers the last start at 2.9 s and also the counter's roll of 0.1 * 30 + 1 = 4 s, so
    // the final text can be checked right after the loop.
    while (engine::Time::TimeSinceStart() - start < 4.2) {
        player->Step();
        const double t = engine::Time::TimeSinceStart() - start;
        if (lastStarted < 0 && icons.back() && icons.back()->ActiveSelf()) lastStarted = t;
        // Keeps the last x seen before 1.1 s while the first icon still exists, which is its
        // landing place.
        if (t < 1.1 && icons.front()) firstX = icons.front()->GetTransform()->GetLocalPosition().x;
    }
    // Thirty icons have 29 gaps of a tenth of a second between them, so the last one becomes
    // active after about 2.9 s.
    EXPECT_NEAR(lastStarted, 2.9, 0.05);
    // Each flight ends on the diamond counter before shrinking away.
    const engine::Vector3 end = ctrl->GetEndPosByType(1003);
    EXPECT_NEAR(end.x, 100, 1e-3f);
    EXPECT_NEAR(firstX, 100, 1e-3f);
    EXPECT_FALSE(icons.front());
    EXPECT_EQ(ctrl->textDiamond->GetText(), "1000");
}

} // namespace
