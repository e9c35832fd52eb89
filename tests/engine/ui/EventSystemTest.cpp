/*
 * Checks which graphics lie under a pointer and which events they receive as a result. The event
 * tests script a tap or drag for a coming frame, run the player and read a click count or a
 * journal filled by a probe component. The hit tests skip the input and ask the current event
 * system for the hits at a fixed point, listed topmost first. Two table-driven tests raycast
 * before a change and again after it, so an answer wrongly kept from the first call shows up as a
 * wrong name. The last test covers the sorting layer names that rank canvases.
 */
#include "tests/engine/ui/UITestSupport.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/render/SortingLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {
namespace {

using engine::Vector2;

/// Writes every pointer event it receives as "<object>:<event>".
class EventProbe : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    std::string_view GetTypeName() const override { return "EventSystemTest.EventProbe"; }
    // Not owned, and it must be set before the first event arrives, since Note writes through it.
    std::vector<std::string>* journal = nullptr;
    // Holds the move of the latest drag event only, in screen pixels; earlier ones are
    // overwritten.
    Vector2 lastDelta;
    void Note(const char* what) { journal->push_back(GetGameObject()->GetName() + ":" + what); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData& e) override {
        lastDelta = e.delta;
        Note("drag");
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }
};

class EventSystemTest : public UIFixture {
protected:
    /// A 200 x 100 image at `pos` (canvas units from the centre).
    engine::GameObject* Box(const std::string& name, Vector2 pos, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = MakeUI(name, parent);
        RT(go)->SetSizeDelta({200, 100});
        RT(go)->SetAnchoredPosition(pos);
        go->AddComponent<engine::Image>();
        return go;
    }
    /// Screen pixels of a canvas point given from the centre.
    static Vector2 Screen(Vector2 fromCentre) { return {540 + fromCentre.x * 1.5f, 960 + fromCentre.y * 1.5f}; }
    int Next() const { return engine::Time::FrameCount() + 1; }
};

TEST_F(EventSystemTest, TapClicksTheButtonUnderTheFinger) {
    engine::GameObject* go = Box("Ok", {100, 0});
    int clicks = 0;
    go->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // Both taps are scripted before any frame runs, so the second is set three frames later to
    // keep them apart, and six frames cover both. Ok spans x from 0 to 200, so the tap at -100
    // falls beside it.
    input->Tap(Next(), Screen({100, 0}));
    input->Tap(Next() + 3, Screen({-100, 0}));
    player->Run(6);
    EXPECT_EQ(clicks, 1) << "the second tap misses the button";

    go->GetComponent<engine::Button>()->SetInteractable(false);
    input->Tap(Next(), Screen({100, 0}));
    player->Run(3);
    EXPECT_EQ(clicks, 1) << "a button that is not interactable ignores clicks";
}

TEST_F(EventSystemTest, EventOrderOfATapAndADrag) {
    std::vector<std::string> journal;
    auto* probe = Box("Panel", {0, 0})->AddComponent<EventProbe>();
    probe->journal = &journal;
    input->Tap(Next(), Screen({0, 0}));
    player->Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}));

    journal.clear();
    // 60 canvas units are 90 screen pixels, or 30 per frame over three frames. The panel spans
    // -100 to 100, so the finger is still on it when it lifts, and the click is noted between up
    // and endDrag.
    input->Drag(Next(), Screen({0, 0}), Screen({60, 0}), 3);
    player->Run(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:beginDrag", "Panel:drag", "Panel:drag",
                                                 "Panel:drag", "Panel:up", "Panel:click", "Panel:endDrag", "Panel:exit"}))
        << "a drag that ends on the object that took the press still clicks it";
    EXPECT_NEAR(probe->lastDelta.x, 30.0f, 1e-3) << "90 pixels over three frames";
}

TEST_F(EventSystemTest, TopmostGraphicTakesTheHit) {
    engine::GameObject* below = Box("Below", {0, 0});
    engine::GameObject* above = Box("Above", {50, 0});
    engine::EventSystem* system = engine::EventSystem::Current();
    std::vector<engine::RaycastResult> hits;
    // Below covers x from -100 to 100 and Above from -50 to 150, so 60 lies on both.
    engine::PointerEventData at{Screen({60, 0})};
    system->RaycastAll(at, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, above) << "drawn later, on top";

    // A nested canvas with its own sorting draws over a later sibling.
    auto* nested = below->AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    below->AddComponent<engine::GraphicRaycaster>();
    // A raycast replaces the contents of the list, so its size stays 2 here even though it already
    // held two hits. Below also appears once, not once per raycaster.
    system->RaycastAll(at, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, below);
    EXPECT_EQ(hits[0].sortingOrder, 10);

    // From here on Below gets the far higher order, 500, yet it loses. The layer is compared
    // before the order, and Top ranks over UIWindow, so Above comes first.
    nested->SetSortingOrder(0);
    auto* top = above->AddComponent<engine::Canvas>();
    top->SetOverrideSorting(true);
    top->SetSortingLayerName("Top");
    above->AddComponent<engine::GraphicRaycaster>();
    nested->SetSortingLayerName("UIWindow");
    nested->SetSortingOrder(500);
    system->RaycastAll(at, hits);
    EXPECT_EQ(hits[0].gameObject, above) << "a higher sorting layer wins over any order";
    EXPECT_EQ(top->GetSortingLayerName(), "Top");
}

TEST_F(EventSystemTest, HitTestSwitches) {
    engine::GameObject* go = Box("Panel", {0, 0});
    engine::EventSystem* system = engine::EventSystem::Current();
    std::vector<engine::RaycastResult> hits;
    engine::PointerEventData at{Screen({0, 0})};
    struct Case {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    auto* image = go->GetComponent<engine::Image>();
    // The undo of a case has to restore the panel fully, because the next case starts from the
    // same object; the group, for instance, is added by apply and destroyed again by undo.
    std::vector<Case> cases{
        {"raycast target off", [&] { image->SetRaycastTarget(false); }, [&] { image->SetRaycastTarget(true); }},
        {"image disabled", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); }},
        {"object inactive", [&] { go->SetActive(false); }, [&] { go->SetActive(true); }},
        {"group blocks nothing", [&] { go->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); },
         [&] { engine::Object::DestroyImmediate(go->GetComponent<engine::CanvasGroup>()); }},
        {"scaled to nothing (hidden)", [&] { go->GetTransform()->SetLocalScale({0, 0, 0}); },
         [&] { go->GetTransform()->SetLocalScale({1, 1, 1}); }},
    };
    for (const Case& c : cases) {
        c.apply();
        system->RaycastAll(at, hits);
        EXPECT_TRUE(hits.empty()) << c.what;
        c.undo();
        system->RaycastAll(at, hits);
        EXPECT_EQ(hits.size(), 1u) << c.what;
    }
}

TEST_F(EventSystemTest, HitsFollowChangesMadeBetweenRaycasts) {
    engine::EventSystem* system = engine::EventSystem::Current();
    const engine::PointerEventData at{Screen({0, 0})};
    auto hitNames = [&] {
        std::vector<engine::RaycastResult> hits;
        system->RaycastAll(at, hits);
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.gameObject->GetName());
        return names;
    };
    using Names = std::vector<std::string>;
    // Each case starts from a panel over the whole canvas holding "Near" under the pointer, then
    // "Far" 300 units to its right, then an empty "Holder" 300 units to the left.
    struct Objects {
        engine::GameObject* panel;
        engine::GameObject* near;
        engine::GameObject* far;
        engine::GameObject* holder;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> prepare;  // before the first raycast
        Names before;
        std::function<void(Objects&)> change;  // between the two raycasts
        Names after;
    };
    auto none = [](Objects&) {};
    // The anchors tie Far to the panel's right edge, at 360 in a panel 720 wide. Shrinking the
    // panel by 420 makes it 300 wide, which puts Far's centre at 150 - 100 = 50; halving the
    // reference width to 360 puts it at 180 - 100 = 80. Far is 200 wide, so both changes bring it
    // over the pointer without touching Far itself.
    auto farAtRightEdge = [](Objects& o) {
        RT(o.far)->SetAnchorMin({1, 0.5f});
        RT(o.far)->SetAnchorMax({1, 0.5f});
        RT(o.far)->SetAnchoredPosition({-100, 0});  // 260 from the centre: clear of the pointer
    };
    auto farOverNear = [](Objects& o) { RT(o.far)->SetAnchoredPosition({0, 0}); };
    // Far is a later sibling of Near and so is drawn over it, which is why it comes first when
    // both are hit.
    const Names nearOnly{"Near"}, both{"Far", "Near"}, nothing{};
    // Far starts with x from 200 to 400, off the pointer at 0. Resized to 700 it spans -50 to 650;
    // with pivot 2 its left edge is at 300 - 2 * 200 = -100; scaled by 4 it spans -100 to 700.
    // Turning the panel by 180 degrees leaves Near in place but shows its back, which takes no
    // hit. In the last case Holder is the last sibling, so its new image lies over Near.
    std::vector<Case> cases{
        {"moved by its anchored position", none, nearOnly, farOverNear, both},
        {"moved through its transform", none, nearOnly, [](Objects& o) { o.near->GetTransform()->SetLocalPosition({-400, 0, 0}); }, nothing},
        {"resized", none, nearOnly, [](Objects& o) { RT(o.far)->SetSizeDelta({700, 100}); }, both},
        {"re-anchored", none, nearOnly,
         [](Objects& o) {
             // The anchored position stays 300 but now counts from the panel's left edge at -360,
             // so Far's centre goes to -60 and it spans -160 to 40.
             RT(o.far)->SetAnchorMin({0, 0.5f});
             RT(o.far)->SetAnchorMax({0, 0.5f});
         },
         both},
        {"pivot moved", none, nearOnly, [](Objects& o) { RT(o.far)->SetPivot({2, 0.5f}); }, both},
        {"scaled", none, nearOnly, [](Objects& o) { o.far->GetTransform()->SetLocalScale({4, 1, 1}); }, both},
        {"parent turned away", none, nearOnly, [](Objects& o) { o.panel->GetTransform()->SetLocalEulerAngles({0, 180, 0}); }, nothing},
        {"parent moved", none, nearOnly, [](Objects& o) { RT(o.panel)->SetAnchoredPosition({-300, 0}); }, Names{"Far"}},
        {"parent resized", farAtRightEdge, nearOnly, [](Objects& o) { RT(o.panel)->SetSizeDelta({-420, 0}); }, both},
        {"canvas rescaled", farAtRightEdge, nearOnly, [this](Objects&) { scaler->SetReferenceResolution({360, 640}); }, both},
        {"reparented", none, nearOnly, [](Objects& o) { o.far->GetTransform()->SetParent(o.holder->GetTransform(), false); }, both},
        {"under a plain object that moved",
         [](Objects& o) {
             // Plain has no rectangle of its own, so the change happens in an ordinary transform
             // between two rectangles. Moving it by -300 cancels Far's offset of 300.
             engine::GameObject* plain = engine::GameObject::Create("Plain");
             plain->GetTransform()->SetParent(o.panel->GetTransform(), false);
             o.far->GetTransform()->SetParent(plain->GetTransform(), false);
         },
         nearOnly, [](Objects& o) { o.far->GetTransform()->GetParent()->SetLocalPosition({-300, 0, 0}); }, both},
        {"reordered", farOverNear, both, [](Objects& o) { o.far->GetTransform()->SetAsFirstSibling(); }, (Names{"Near", "Far"})},
        {"disabled", farOverNear, both, [](Objects& o) { o.far->GetComponent<engine::Image>()->SetEnabled(false); }, nearOnly},
        {"made inactive", farOverNear, both, [](Objects& o) { o.far->SetActive(false); }, nearOnly},
        {"raycast target off", farOverNear, both, [](Objects& o) { o.far->GetComponent<engine::Image>()->SetRaycastTarget(false); }, nearOnly},
        {"destroyed", farOverNear, both, [](Objects& o) { engine::Object::DestroyImmediate(o.far); }, nearOnly},
        {"graphic removed", farOverNear, both,
         [](Objects& o) { engine::Object::DestroyImmediate(o.far->GetComponent<engine::Image>()); }, nearOnly},
        {"graphic added", none, nearOnly, [](Objects& o) { o.holder->AddComponent<engine::Image>(); RT(o.holder)->SetAnchoredPosition({0, 0}); },
         (Names{"Holder", "Near"})},
    };
    for (const Case& c : cases) {
        Objects o{};
        o.panel = MakeUI("Panel");
        RT(o.panel)->SetAnchorMin({0, 0});
        RT(o.panel)->SetAnchorMax({1, 1});
        RT(o.panel)->SetSizeDelta({0, 0});
        o.near = Box("Near", {0, 0}, o.panel);
        o.far = Box("Far", {300, 0}, o.panel);
        o.holder = MakeUI("Holder", o.panel);
        RT(o.holder)->SetAnchoredPosition({-300, 0});
        c.prepare(o);
        // This first raycast is more than a check of the starting state: without it there would be
        // no earlier answer that the change could make stale.
        EXPECT_EQ(hitNames(), c.before) << c.what;
        c.change(o);
        EXPECT_EQ(hitNames(), c.after) << c.what;
        // Near, Far and Holder go with the panel, since no case moves them out of it.
        engine::Object::DestroyImmediate(o.panel);
        // One case changes the reference resolution of the shared scaler, so it is put back before
        // the next case builds its objects.
        scaler->SetReferenceResolution({720, 1280});
        EXPECT_EQ(hitNames(), nothing) << c.what << ": the panel is gone";
    }
}

TEST_F(EventSystemTest, HitsFollowChangesAnywhereBelowOrAboveTheCanvas) {
    engine::EventSystem* system = engine::EventSystem::Current();
    const engine::PointerEventData at{Screen({0, 0})};
    // Each hit as "<object>@<object of the raycaster that owns it>".
    auto hits = [&] {
        std::vector<engine::RaycastResult> results;
        system->RaycastAll(at, results);
        std::vector<std::string> names;
        for (const auto& h : results) names.push_back(h.gameObject->GetName() + "@" + h.module->GetGameObject()->GetName());
        return names;
    };
    using Names = std::vector<std::string>;
    // Each case starts from a panel holding "Deep" under the pointer two levels down (in "Mid"),
    // a root "Outside" beside the canvas holding the image "Stray", and the raycaster's answer
    // already kept.
    struct Objects {
        engine::GameObject* panel;
        engine::GameObject* mid;
        engine::GameObject* deep;
        engine::GameObject* outside;
        engine::GameObject* stray;
    };
    struct Case {
        const char* what;
        std::function<void(Objects&)> change;
        Names after;
    };
    // Returns the raycaster so that a case can go on to switch it off. With it on, Deep belongs to
    // Mid; with it off, the outer canvas answers for Deep again.
    auto nested = [](Objects& o) {
        o.mid->AddComponent<engine::Canvas>();
        return o.mid->AddComponent<engine::GraphicRaycaster>();
    };
    const Names deepOnly{"Deep@Canvas"};
    // Stray comes after Deep among Mid's children, and Below is a child of Deep, so both are drawn
    // over Deep and listed first. Deep moved to Outside has no canvas above it and is not hit. The
    // last case uses Destroy, not DestroyImmediate, and expects the image to stop taking hits at
    // once, before a frame has run.
    const std::vector<Case> cases{
        {"a change outside the canvas", [](Objects& o) { o.stray->SetActive(false); }, deepOnly},
        {"an image brought in from another root",
         [](Objects& o) { o.stray->GetTransform()->SetParent(o.mid->GetTransform(), false); }, (Names{"Stray@Canvas", "Deep@Canvas"})},
        {"an image taken out to another root",
         [](Objects& o) { o.deep->GetTransform()->SetParent(o.outside->GetTransform(), false); }, Names{}},
        {"the object two levels up made inactive", [](Objects& o) { o.panel->SetActive(false); }, Names{}},
        {"the canvas put under an inactive root",
         [this](Objects& o) { canvasObject->GetTransform()->SetParent(o.outside->GetTransform(), false); o.outside->SetActive(false); },
         Names{}},
        {"a nested canvas with its own raycaster", [nested](Objects& o) { nested(o); }, (Names{"Deep@Mid"})},
        {"the nested raycaster disabled", [nested](Objects& o) { nested(o)->SetEnabled(false); }, deepOnly},
        {"a component added two levels down", [](Objects& o) {
             engine::GameObject* below = engine::GameObject::Create("Below");
             below->GetTransform()->SetParent(o.deep->GetTransform(), false);
             below->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
             below->AddComponent<engine::Image>();
         },
         (Names{"Below@Canvas", "Deep@Canvas"})},
        {"a deep image asked to go", [](Objects& o) { engine::Object::Destroy(o.deep->GetComponent<engine::Image>()); }, Names{}},
    };
    for (const Case& c : cases) {
        Objects o{};
        o.panel = MakeUI("Panel");
        o.mid = MakeUI("Mid", o.panel);
        o.deep = Box("Deep", {0, 0}, o.mid);
        o.outside = engine::GameObject::Create("Outside");
        o.stray = engine::GameObject::Create("Stray");
        o.stray->GetTransform()->SetParent(o.outside->GetTransform(), false);
        o.stray->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        o.stray->AddComponent<engine::Image>();
        EXPECT_EQ(hits(), deepOnly) << c.what;
        c.change(o);
        EXPECT_EQ(hits(), c.after) << c.what;
        // The canvas belongs to the fixture, and one case has put it under Outside. It has to be
        // taken out first, or destroying Outside would destroy it too and the later cases would
        // have no canvas.
        canvasObject->GetTransform()->SetParent(nullptr, false);
        engine::Object::DestroyImmediate(o.panel);
        engine::Object::DestroyImmediate(o.outside);
        player->Step();
        EXPECT_EQ(hits(), Names{}) << c.what << ": the panel is gone";
    }
}

TEST_F(EventSystemTest, AlphaThresholdUsesTheSpritePixels) {
    auto texture = std::make_unique<engine::Texture2D>("half", 2, 1);
    texture->GetPixelData() = {255, 255, 255, 255, 255, 255, 255, 0};  // left opaque, right clear
    engine::Texture2D* tex = engine::Asset::Adopt(std::move(texture));
    engine::Sprite* sprite = engine::Asset::Adopt(std::make_unique<engine::Sprite>("half", tex, engine::Rect{0, 0, 2, 1}));
    auto* image = Box("Shape", {0, 0})->GetComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    std::vector<engine::RaycastResult> hits;
    // The two pixels are stretched over 200 units, 100 each, so x = -50 falls in the left pixel
    // and x = 50 in the right one. An alpha below the threshold of 0.5 takes no hit.
    engine::EventSystem::Current()->RaycastAll(engine::PointerEventData{Screen({-50, 0})}, hits);
    EXPECT_EQ(hits.size(), 1u);
    engine::EventSystem::Current()->RaycastAll(engine::PointerEventData{Screen({50, 0})}, hits);
    EXPECT_TRUE(hits.empty()) << "transparent half";
    engine::Object::DestroyImmediate(sprite);
    engine::Object::DestroyImmediate(tex);
}

TEST(SortingLayerTest, NamesIdsAndOrder) {
    EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
    // TopmostGraphicTakesTheHit relies on this ranking.
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromName("UIWindow"), engine::SortingLayer::GetLayerValueFromName("Top"));
    EXPECT_EQ(engine::SortingLayer::IDToName(engine::SortingLayer::NameToID("Top")), "Top");
    // An unknown name gives the same id as Default, so the id alone does not tell the two apart.
    EXPECT_EQ(engine::SortingLayer::NameToID("Nope"), 0);
}

} // namespace
} // namespace enginetest
