// A rectangle keeps its layout, rectangle and hit tests from one read to the next: after any
// change to what they depend on, a tree read before the change answers to the bit as a tree
// built with the change and read for the first time.
#include "tests/engine/ui/UITestSupport.h"

#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutReadScope.h"

#include <cstdint>
#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Holder (a plain object) > Canvas (root, scaler, raycaster) > Panel > Box (image), Panel >
/// Other (image); Outside is an object beside the holder.
struct Tree {
    GameObject* holder = nullptr;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* box = nullptr;
    GameObject* other = nullptr;
    GameObject* outside = nullptr;

    static GameObject* UI(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    static engine::RectTransform* RT(GameObject* go) { return go->GetComponent<engine::RectTransform>(); }

    // Holder is made in both forms, but the canvas is its child only when underHolder is true;
    // otherwise the canvas is a root and moving Holder does not touch it.
    explicit Tree(bool underHolder) {
        holder = GameObject::Create("Holder");
        canvas = GameObject::Create("Canvas");
        if (underHolder) canvas->GetTransform()->SetParent(holder->GetTransform(), false);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({720, 1280});
        // Matching the height alone sets the scale to 1920 / 1280 = 1.5 on the 1080 x 1920 screen.
        // It also makes the two screen changes differ in kind: 1440 x 2560 raises the scale to 2,
        // while 1440 x 1920 keeps 1.5 and only widens the canvas from 720 to 960 units.
        scaler->SetMatchWidthOrHeight(1.0f);
        canvas->AddComponent<engine::GraphicRaycaster>();
        panel = UI("Panel", canvas);
        RT(panel)->SetSizeDelta({400, 300});
        RT(panel)->SetAnchoredPosition({20, -40});
        box = UI("Box", panel);
        // Half of the panel's 400 units lies between these anchors, so Box is 200 + 10 = 210 wide
        // and changes with the panel's width. Its height of 80 does not, because both anchors
        // share the same y.
        RT(box)->SetAnchorMin({0.25f, 0.5f});
        RT(box)->SetAnchorMax({0.75f, 0.5f});
        RT(box)->SetSizeDelta({10, 80});
        RT(box)->SetAnchoredPosition({5, 15});
        box->AddComponent<engine::Image>();
        other = UI("Other", panel);
        RT(other)->SetSizeDelta({120, 60});
        RT(other)->SetAnchoredPosition({-90, -70});
        other->AddComponent<engine::Image>();
        outside = GameObject::Create("Outside");
    }

    /// Every rectangle's rectangle, world corners and local position, and the names hit at a
    /// grid of points, as bits.
    std::vector<std::uint32_t> Read() const {
        std::vector<std::uint32_t> out;
        // Copies a value's bytes as 32-bit words so that two reads compare exactly, with no
        // tolerance; even 0 and -0 count as different. The type has to be trivially copyable and a
        // multiple of 4 bytes in size.
        auto put = [&out](const auto& v) {
            std::uint32_t w[sizeof(v) / 4];
            std::memcpy(w, &v, sizeof(v));
            out.insert(out.end(), w, w + sizeof(v) / 4);
        };
        {
            // First the point the last read ended with: what a held pointer asks every frame.
            engine::LayoutReadScope reads;
            for (GameObject* go : {canvas, panel, box, other}) out.push_back(RT(go)->ContainsWorldPoint({650, 960}) ? 1u : 0u);
        }
        auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
        // At the start Box covers x from 420 to 735 and y from 862.5 to 982.5 in pixels, and Other
        // x from 345 to 525 and y from 750 to 840. The grid therefore crosses edges of both and
        // also has points on neither.
        for (float x = 480; x <= 660; x += 15) {
            for (float y = 780; y <= 1080; y += 15) {
                std::vector<engine::RaycastResult> hits;
                raycaster->Raycast(engine::PointerEventData{{x, y}}, hits);
                // Marks where a point's hits begin. Without it, a hit on Box at one point and none
                // at the next would read the same as the reverse, since both would be just a 1.
                out.push_back(0xFFFFFFFFu);
                for (const auto& h : hits) out.push_back(h.gameObject == box ? 1u : h.gameObject == other ? 2u : 3u);
            }
        }
        engine::LayoutReadScope reads;
        for (GameObject* go : {canvas, panel, box, other}) {
            engine::RectTransform* rt = RT(go);
            put(rt->GetRect());
            put(rt->GetWorldCorners());
            put(go->GetTransform()->GetLocalPosition());
            out.push_back(rt->ContainsWorldPoint({650, 960}) ? 1u : 0u);
        }
        return out;
    }
};

// One row of the table below. The kept tree gets apply after it has been read, the fresh tree
// before its first read. The defaulted members let a row leave out a starting state that it does
// not need.
struct Change {
    const char* name;
    bool underHolder;
    std::function<void(Tree&)> apply;
    std::function<void(Tree&)> start = [](Tree&) {};  ///< how both trees are before any read
    /// What the fresh tree goes through before the change for its values to start where the
    /// kept tree's reads left them.
    std::function<void(Tree&)> placeFresh = [](Tree&) {};
};

// The rows cover a rectangle's own values, those of its parents, the canvas and its scaler, the
// screen, and objects above the canvas. The row that moves an object outside is the opposite case,
// where nothing that is read depends on the change.
const Change kChanges[] = {
    {"box size", false, [](Tree& t) { Tree::RT(t.box)->SetSizeDelta({30, 20}); }},
    {"box anchored position", false, [](Tree& t) { Tree::RT(t.box)->SetAnchoredPosition({-25, 40}); }},
    {"box pivot", false, [](Tree& t) { Tree::RT(t.box)->SetPivot({0, 1}); }},
    {"box anchors", false, [](Tree& t) { Tree::RT(t.box)->SetAnchorMax({1, 1}); }},
    {"box position written to its transform", false, [](Tree& t) { t.box->GetTransform()->SetLocalPosition({-60, 10, 0}); }},
    {"box scale", false, [](Tree& t) { t.box->GetTransform()->SetLocalScale({2, 0.5f, 1}); }},
    {"box scaled to nothing", false, [](Tree& t) { t.box->GetTransform()->SetLocalScale({0, 1, 1}); }},
    {"box turned", false, [](Tree& t) { t.box->GetTransform()->SetLocalEulerAngles({0, 0, 90}); }},
    {"box moved under other", false, [](Tree& t) { t.box->GetTransform()->SetParent(t.other->GetTransform(), false); }},
    {"box image off", false, [](Tree& t) { t.box->GetComponent<engine::Image>()->SetEnabled(false); }},
    {"box hidden", false, [](Tree& t) { t.box->SetActive(false); }},
    {"panel size", false, [](Tree& t) { Tree::RT(t.panel)->SetSizeDelta({600, 90}); }},
    {"panel pivot", false, [](Tree& t) { Tree::RT(t.panel)->SetPivot({1, 0}); }},
    {"panel position written to its transform", false, [](Tree& t) { t.panel->GetTransform()->SetLocalPosition({70, 30, 0}); }},
    {"panel scale", false, [](Tree& t) { t.panel->GetTransform()->SetLocalScale({1.5f, 1.5f, 1}); }},
    {"panel turned", false, [](Tree& t) { t.panel->GetTransform()->SetLocalEulerAngles({0, 0, -45}); }},
    {"panel hit tests off", false, [](Tree& t) { t.panel->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }},
    {"panel becomes a canvas", false, [](Tree& t) { t.panel->AddComponent<engine::Canvas>(); }},
    // The screen placed the kept canvas (its size, position and scale) before it left it.
    {"scaler removed", false, [](Tree& t) { engine::Object::DestroyImmediate(t.canvas->GetComponent<engine::CanvasScaler>()); }},
    {"canvas above a nested one off", false, [](Tree& t) { t.canvas->GetComponent<engine::Canvas>()->SetEnabled(false); },
     [](Tree& t) { t.panel->AddComponent<engine::Canvas>(); }},
    {"canvas in world space", false, [](Tree& t) { t.canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace); },
     [](Tree&) {}, [](Tree& t) { Tree::RT(t.canvas)->ApplyLayout(); }},
    {"canvas back on the screen", false, [](Tree& t) { t.canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay); },
     [](Tree& t) { t.canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace); }},
    {"canvas scale factor", false, [](Tree& t) {
         // The scaler is switched off first, so the factor set on the next line is not replaced by
         // the one the scaler works out.
         t.canvas->GetComponent<engine::CanvasScaler>()->SetEnabled(false);
         t.canvas->GetComponent<engine::Canvas>()->SetScaleFactor(0.75f);
     }},
    {"scaler matches the width", false, [](Tree& t) { t.canvas->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.0f); }},
    {"scaler reference", false, [](Tree& t) { t.canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920}); }},
    {"screen size", false, [](Tree&) { engine::Screen::SetResolution(1440, 2560); }},
    {"screen wider at the same scale", false, [](Tree&) { engine::Screen::SetResolution(1440, 1920); }},
    {"an object outside moved", false, [](Tree& t) { t.outside->GetTransform()->SetLocalPosition({500, 500, 0}); }},
    {"holder moved", true, [](Tree& t) { t.holder->GetTransform()->SetLocalPosition({30, -20, 0}); }},
    {"holder scaled", true, [](Tree& t) { t.holder->GetTransform()->SetLocalScale({0.5f, 2, 1}); }},
    {"canvas taken out of the holder", true, [](Tree& t) { t.canvas->GetTransform()->SetParent(nullptr, false); }},
};

// GoogleTest finds this overload because it is in the namespace of Change, and prints the name
// instead of the object's raw bytes.
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class KeptLayoutTest : public UIFixture, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptLayoutTest, AfterAChangeAKeptTreeReadsAsAFreshOne) {
    const Change& change = GetParam();
    canvasObject->SetActive(false);  // the fixture's own canvas stays out of the way
    Tree kept(change.underHolder);
    change.start(kept);
    // This read comes before the change so that the tree has a layout and hits to keep. Without
    // it, the kept tree would be as fresh as the other one and the comparison would prove nothing.
    const std::vector<std::uint32_t> before = kept.Read();
    EXPECT_EQ(kept.Read(), before) << "a second read of an unchanged tree";
    change.apply(kept);
    const std::vector<std::uint32_t> after = kept.Read();
    Tree fresh(change.underHolder);
    change.start(fresh);
    change.placeFresh(fresh);
    change.apply(fresh);
    // Both are switched off because Holder is not always above the canvas: without underHolder the
    // canvas is a root, and one row takes it out of Holder. The kept tree's answers are already
    // stored in after.
    kept.holder->SetActive(false);
    kept.canvas->SetActive(false);
    EXPECT_EQ(after, fresh.Read()) << change.name;
}

INSTANTIATE_TEST_SUITE_P(EachDependency, KeptLayoutTest, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name;
    // A test name may hold only letters, digits and underscores, so "box size" becomes box_size.
    // The cast is needed because isalnum is undefined for negative char values. Two rows must not
    // end up with the same name, or GoogleTest rejects the suite.
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

} // namespace
} // namespace enginetest
