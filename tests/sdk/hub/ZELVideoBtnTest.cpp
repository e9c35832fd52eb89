// The plain video button: its click goes by its state, and it is made from its type name.
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/hub/ZELVideoBtn.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using Sdk::BtnState;
using Sdk::ZELVideoBtn;

class ZELVideoBtnTest : public sdktest::SdkTest {};

TEST_F(ZELVideoBtnTest, AClickGoesByTheState) {
    engine::GameObject* go = engine::GameObject::Create("Btn");
    auto* btn = go->AddComponent<ZELVideoBtn>();
    int clicks = 0, notReady = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    btn->TSonClick().AddListener([&] { ++notReady; });
    EXPECT_EQ(btn->GetButtonState(), BtnState::Active);
    struct Case {
        BtnState state;
        int clicks, notReady;
    };
    // The expected counts are running totals, since the counters are not reset: Active brings
    // clicks to 1, ActiveNotClick leaves it at 1 and brings notReady to 1, and Hide changes
    // neither.
    for (const Case c : {Case{BtnState::Active, 1, 0}, Case{BtnState::ActiveNotClick, 1, 1}, Case{BtnState::Hide, 1, 1}}) {
        btn->SetButtonState(c.state);
        engine::PointerEventData click;
        btn->OnPointerClick(click);
        EXPECT_EQ(clicks, c.clicks) << static_cast<int>(c.state);
        EXPECT_EQ(notReady, c.notReady) << static_cast<int>(c.state);
    }
    EXPECT_TRUE(go->ActiveSelf()) << "the state only routes the click";
    // A replaced event takes the not-ready clicks from then on.
    ZELVideoBtn::ButtonClickedEvent replaced;
    int replacedClicks = 0;
    replaced.AddListener([&] { ++replacedClicks; });
    // The event is moved in together with its listener. The earlier listener goes with the old
    // event, which is why notReady stays at 1 after the next click.
    btn->SetTSonClick(std::move(replaced));
    btn->SetButtonState(BtnState::ActiveNotClick);
    engine::PointerEventData click;
    btn->OnPointerClick(click);
    EXPECT_EQ(replacedClicks, 1);
    EXPECT_EQ(notReady, 1);
    // The state is still ActiveNotClick here, yet clicks goes from 1 to 2.
    btn->OnSubmit();
    EXPECT_EQ(clicks, 2) << "a submit is the normal click whatever the state";
    EXPECT_TRUE(Logged("ZELVideoBtn+OnSubmit"));
    // The listeners hold references to the local counters, so the object is destroyed while those
    // still exist.
    engine::Object::DestroyImmediate(go);
}

TEST_F(ZELVideoBtnTest, ScenesCanCarryIt) {
    Sdk::RegisterTypes();
    auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* type = registry.Find("Sdk.ZELVideoBtn");
    // The pointer is dereferenced on the next line, so a null result has to stop the test here.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(registry.IsA(*type, "engine.Button"));
}

} // namespace
