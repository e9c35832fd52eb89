// The tip controller forwards to the one tips overlay it opened, and does nothing before.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/data/meta/ITipsOverlay.h"
#include "game/data/meta/TipCtr.h"

namespace metatest {
namespace {

/// An overlay under the overlay's class name that writes down what it was asked.
class RecordingTips : public GameFramework::BaseUI, public ITipsOverlay {
    // The name must keep ending in TipsUI: the controller and the test find this recorder under
    // that name.
    ENGINE_TYPE("TipCtrTest.TipsUI")

public:
    void Refresh() override {}
    void Show(const std::string& text) override { calls.push_back("tip " + text); }
    void ShowTransition() override { calls.push_back("mask on"); }
    void HideTransition() override { calls.push_back("mask off"); }
    void ShowGold() override { calls.push_back("gold on"); }
    void HideGold() override { calls.push_back("gold off"); }
    void PlayGoldAnim(const engine::Vector3&, int startValue, int amount, int goodsId) override {
        calls.push_back("coins " + std::to_string(startValue) + "+" + std::to_string(amount) + " of " + std::to_string(goodsId));
    }
    std::vector<std::string> calls;
};

// Opens a recording overlay first, then runs the same six calls through TipCtr and compares what
// reached the overlay. The controller forwards only after Init has picked up the open overlay, and
// only while that overlay's scene object is alive.
class TipCtrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        TipCtr::Release();
        tips = UI()->Show<RecordingTips>();
        ASSERT_NE(tips, nullptr);
        // The recorder needs a live object here, since calls to an overlay without one are
        // dropped.
        tips->sceneObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("TipsUI"));
    }
    void TearDown() override {
        // The controller goes before the base fixture is torn down, so it does not carry this
        // test's overlay into the next one.
        TipCtr::Release();
        MetaTest::TearDown();
    }
    static void Everything() {
        TipCtr* t = TipCtr::I();
        t->ShowTip("tips_01");
        t->ShowMask();
        t->HideMask();
        t->ShowGold();
        t->HideGold();
        t->PlayGoldAnim({1, 2, 3}, 500, 120, 1001);
    }
    RecordingTips* tips = nullptr;
};

TEST_F(TipCtrTest, CallsBeforeInitDoNothing) {
    Everything();
    // The overlay is already open here, so the empty list is due to the missing Init.
    EXPECT_TRUE(tips->calls.empty());
}

TEST_F(TipCtrTest, EachCallGoesToTheOverlayAndTheCounterStartsBelowTheNewTotal) {
    TipCtr::I()->Init();
    EXPECT_EQ(UI()->GetUI("TipsUI"), tips) << "the one overlay";
    Everything();
    // PlayGoldAnim gets the new total 500 and the amount 120, so the overlay counts from 500 - 120
    // = 380.
    EXPECT_EQ(tips->calls, (std::vector<std::string>{"tip tips_01", "mask on", "mask off", "gold on", "gold off", "coins 380+120 of 1001"}));
}

TEST_F(TipCtrTest, AnOverlayWithoutItsObjectIsLeftAlone) {
    TipCtr::I()->Init();
    // Destroys the scene object alone, at once; the recorder stays, so its list can still be read.
    engine::Object::DestroyImmediate(tips->sceneObject.Get());
    Everything();
    EXPECT_TRUE(tips->calls.empty());
}

} // namespace
} // namespace metatest
