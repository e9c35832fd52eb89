// The loading screen of the boot: its bar fills by itself and it closes, full, on "MapComplete".
// The table of damaged templates: each screen logs the missing element and goes on.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/ui/Slider.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/match/TipsUI.h"
#include "engine/ui/PointerEventData.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/MatchUI.h"
#include "game/screens/match/ReviveUI.h"
#include "game/screens/widgets/LangFontMgr.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/MyOutline.h"
#include "framework/ui/UIOutlet.h"

namespace matchtest {
namespace {

// Fixture for the tests that run the loading screen inside a started player. The later tests use
// it too, but they build their screens with BindDamaged and never call OpenLoading.
class BootScreensTest : public MatchTest {
protected:
    // Opening can take several frames, so the helper waits until the scene object exists before a
    // test looks up elements. If the screen never loads, the expectation fails and the pointer is
    // still returned, so callers assert on it. The downcast is unchecked and relies on the name
    // "LoadingUI" belonging to that class.
    LoadingUI* OpenLoading() {
        GameFramework::BaseUI* screen = MVRModule::UI()->Open("Proj_ylm", "LoadingUI");
        EXPECT_TRUE(RunUntil([&] { return screen && static_cast<bool>(screen->sceneObject); }));
        return static_cast<LoadingUI*>(screen);
    }
};

TEST_F(BootScreensTest, TheLoadingBarFillsInAHundredFramesAndTheScreenWaitsForTheMap) {
    LoadingUI* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    auto* bar = loading->Get<engine::Slider>("loadingProcess");
    auto* percent = loading->Get<RQDFramework::UI::LangText>("process");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(percent, nullptr);
    const float start = bar->GetValue();
    // The bar gains 0.01 a frame and has already moved while the screen loaded, so the count
    // starts from its present value: a start of 0.02 leaves 98 frames. Rounding matters because a
    // float quotient such as 97.99999 would be cut to 97.
    const int frames = static_cast<int>(std::lround((1.0f - start) / 0.01f));
    // The run stops two frames short and then goes two past the computed end, so accumulated float
    // error in the bar cannot flip either check.
    player->Run(frames - 2);
    EXPECT_LT(bar->GetValue(), 1.0f);
    player->Run(4);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_EQ(percent->GetValue(), "100%");
    // With the bar already full, fifty more frames show that filling alone never ends the screen;
    // the message "MapComplete" does that in a later test.
    player->Run(50);
    EXPECT_EQ(MVRModule::UI()->GetUI("LoadingUI"), loading) << "the full bar does not close the screen";
    // The percentage carries the outline effect: widened glyph quads with their glyph box.
    auto* outline = percent->GetGameObject()->GetComponent<GMModule::MyOutline>();
    ASSERT_NE(outline, nullptr);
    const engine::UIMesh& mesh = percent->GetMesh();
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(mesh.vertices[0].uv2.x, 1.0f);
    EXPECT_EQ(percent->GetMaterial(), outline->GetOwnMaterial());
    // The ring turns clockwise by 5 degrees a frame.
    engine::Transform* ring = loading->Get("processbg")->GetTransform();
    const float before = ring->GetLocalEulerAngles().z;
    player->Step();
    // A clockwise turn lowers z, so the old angle minus the new one is positive. Adding 360 before
    // the modulo covers the wrap through zero: from 2 to 357 gives 2 - 357 + 360 = 5.
    EXPECT_NEAR(std::fmod(before - ring->GetLocalEulerAngles().z + 360.0f, 360.0f), 5.0f, 1e-2f);
}

TEST_F(BootScreensTest, TheLanguageFontsShipAndLoadOncePerLanguage) {
    using GameFramework::ELangType;
    auto* fonts = RQDFramework::LangFontMgr::I();
    struct Case {
        ELangType lang;
        const char* family;
        bool atOnce;  // answered from the cache without a load
    };
    // The order of the rows is part of the test. A repeat of the language just asked for is
    // answered at once, while ZH_TW needs a load although JA has just delivered the same family,
    // and EN needs one although HYJinKaiJ was loaded in the first row.
    const Case cases[] = {
        {ELangType::ZH_CN, "HYJinKaiJ", false}, {ELangType::ZH_CN, "HYJinKaiJ", true}, {ELangType::JA, "Jellee", false},
        {ELangType::ZH_TW, "Jellee", false},    {ELangType::EN, "HYJinKaiJ", false},   {ELangType::EN, "HYJinKaiJ", true},
    };
    for (const Case& c : cases) {
        engine::Font* got = nullptr;
        bool answered = false;
        // The callback writes to locals of this loop round by reference, so the round has to wait
        // for the answer before it ends.
        fonts->GetFontByLangType(c.lang, [&](engine::Font* f) {
            got = f;
            answered = true;
        });
        // No frame has run since the request, so the flag can only be set here if the callback was
        // called from inside the request itself.
        EXPECT_EQ(answered, c.atOnce) << static_cast<int>(c.lang);
        ASSERT_TRUE(RunUntil([&] { return answered; })) << static_cast<int>(c.lang);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->familyName, c.family) << static_cast<int>(c.lang);
    }
}

TEST_F(BootScreensTest, MapCompleteClosesTheScreenOnTheNextFrameWithTheBarFull) {
    LoadingUI* loading = OpenLoading();
    ASSERT_NE(loading, nullptr);
    auto* bar = loading->Get<engine::Slider>("loadingProcess");
    // Ten frames at 0.01 each leave the bar far from full, so the 1.0 seen later must come from
    // the closing and not from the normal filling.
    player->Run(10);
    ASSERT_LT(bar->GetValue(), 0.5f);
    float atClose = 0;
    // The listener keeps the last value the bar reported. The screen is gone after the next step,
    // so the bar itself is not read then.
    bar->onValueChanged.AddListener([&](float v) { atClose = v; });
    GameFramework::MsgDispatcher::SendMessage("MapComplete");
    // Sending the message does not close the screen on the spot; the next frame fills the bar and
    // closes it.
    EXPECT_EQ(MVRModule::UI()->GetUI("LoadingUI"), loading);
    player->Step();
    EXPECT_FLOAT_EQ(atClose, 1.0f);
    EXPECT_EQ(MVRModule::UI()->GetUI("LoadingUI"), nullptr);
}

} // namespace
} // namespace matchtest

namespace matchtest {
namespace {

/// A screen object with the named parts (each an object with the components named), bound to
/// a fresh screen of class S as the UI module binds a loaded template.
template <class S>
std::shared_ptr<S> BindDamaged(const std::vector<std::pair<std::string, std::vector<std::string>>>& parts) {
    engine::GameObject* root = engine::GameObject::Create(std::string(engine::ShortTypeName(S::StaticTypeName())));
    root->AddComponent<engine::RectTransform>();
    // The outlet is the table through which a screen finds its elements by name. Only the parts
    // passed in are entered, so whatever a test leaves out is missing for the screen.
    auto* outlet = root->AddComponent<GameFramework::UIOutlet>();
    for (const auto& [name, components] : parts) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(root->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        // Components are added by type name, which lets the tables below describe a template as
        // plain data.
        for (const std::string& type : components) go->AddComponent(type);
        outlet->Add(name, name);
    }
    // The screen is created directly and not opened through the UI module, so the caller holds it
    // and has to call Dispose when done.
    auto screen = std::make_shared<S>();
    screen->initSceneObject(root);
    return screen;
}

TEST_F(BootScreensTest, ADamagedTemplateIsLoggedWithTheScreenAndTheElementAndTheScreenGoesOn) {
    using Parts = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // One damaged template: the parts that are present, and the log line expected for the first
    // thing the case is about. Other missing parts may be logged as well, since the check only
    // looks for this line.
    struct Case {
        const char* screen;
        Parts parts;
        const char* line;
    };
    // Two kinds of line are expected. "模板缺少元素" says the screen's template lacks the element;
    // "缺少组件" says the element is there but lacks the named component. GuideSoloUI gets no parts at
    // all.
    const Case cases[] = {
        {"LoadingUI", {{"loadingProcess", {"engine.Image", "engine.Slider"}}}, "界面LoadingUI的模板缺少元素:processbg"},
        {"LoadingUI", {{"loadingProcess", {"engine.Image"}}}, "界面LoadingUI的元素loadingProcess缺少组件:engine.Slider"},
        {"TipsUI", {{"pos", {}}}, "界面TipsUI的模板缺少元素:tip"},
        {"TipsUI", {{"tip", {"engine.Image"}}, {"GoldRoot", {}}}, "界面TipsUI的元素GoldRoot缺少组件:Proj_ylm.CurrencyTextController"},
        {"JpyStickUI", {{"btn_Atk", {"engine.Image", "engine.Button"}}}, "界面JpyStickUI的模板缺少元素:jpyBG"},
        {"JpyStickUI", {{"jpyBG", {}}, {"AtkTip", {"engine.Text"}}}, "界面JpyStickUI的元素jpyBG缺少组件:engine.Image"},
        {"JpyStickUI", {{"AtkTip", {"engine.Text"}}}, "界面JpyStickUI的元素AtkTip缺少组件:RQDFramework.UI.LangText"},
        {"MatchUI", {{"roleItem", {"engine.Image"}}}, "界面MatchUI的模板缺少元素:timeIcon"},
        {"ReviveUI", {{"timeTxt", {"engine.Text"}}}, "界面ReviveUI的模板缺少元素:reviveBtn"},
        {"HallUI", {{"setting_Btn", {"engine.Image", "engine.Button"}}}, "界面HallUI的模板缺少元素:scrimmage_Btn"},
        {"GuideSoloUI", {}, "界面GuideSoloUI的模板缺少元素:close_Btn"},
    };
    for (const Case& c : cases) {
        // The log capture has to exist before the screen is bound, because missing parts may be
        // reported during the binding.
        LogLines log;
        const std::string screen = c.screen;
        // BindDamaged needs the class at compile time, so the name from the table is matched to a
        // class by hand. A new screen in the table needs its own branch, or it falls through to
        // GuideSoloUI.
        if (screen == "LoadingUI") {
            auto ui = BindDamaged<LoadingUI>(c.parts);
            player->Run(3);  // the per-frame step runs without the missing parts
            // The UI module did not open this screen, so the direct call makes sure that its
            // update runs at least once.
            ui->OnUpdate();
            ui->Dispose();
        } else if (screen == "TipsUI") {
            auto ui = BindDamaged<TipsUI>(c.parts);
            ui->Show("still fine");
            ui->ShowGold();
            ui->PlayGoldAnim({0, 0, 0}, 0, 10, 1001);
            player->Run(3);
            ui->Dispose();
        } else if (screen == "JpyStickUI") {
            auto ui = BindDamaged<JpyStickUI>(c.parts);
            ui->ClickAttack();
            ui->ClickSkill();
            ui->ShowKillTip("Hawk");
            ui->ShowBattleTip();
            // Messages go through the shared dispatcher and not to the screen by pointer, so the
            // handlers are exercised without their elements as well as the public methods.
            GameFramework::MsgDispatcher::SendMessage("RefreshPlayCount", GameFramework::ObjectArray{3, 2, 1});
            GameFramework::MsgDispatcher::SendMessage("RefreshGold", GameFramework::ObjectArray{5});
            GameFramework::MsgDispatcher::SendMessage("TeachingHeroShield");
            engine::PointerEventData finger;
            ui->JpyPointerDown(finger);
            ui->JpyDrag(finger);
            ui->JpyPointerUp(finger);
            player->Run(200);  // cool-downs and tips run out
            ui->Dispose();
        } else if (screen == "MatchUI") {
            auto ui = BindDamaged<MatchUI>(c.parts);
            GameFramework::MsgDispatcher::SendMessage("AllEnemyNumBerComplete");
            player->Run(200);  // without its count-down the screen goes straight to its end
            ui->Dispose();
        } else if (screen == "ReviveUI") {
            auto ui = BindDamaged<ReviveUI>(c.parts);
            player->Run(3);
            // Three frames are 0.06 s of game time, less than one second, so the counter still
            // stands at 10.
            EXPECT_EQ(ui->SecondsLeft(), 10) << "the count-down runs without the video button";
            ui->Dispose();
        } else if (screen == "HallUI") {
            auto ui = BindDamaged<HallUI>(c.parts);
            GameFramework::MsgDispatcher::SendMessage("BuyADS");
            // At 0.02 s a frame, 60 frames are 1.2 s, enough to pass the one-second mark once.
            player->Run(60);  // the store check runs each second
            ui->Dispose();
        } else {
            auto ui = BindDamaged<GuideSoloUI>(c.parts);
            player->Run(3);
            ui->Dispose();
        }
        EXPECT_TRUE(log.Has(c.line)) << c.line;
    }
}

TEST_F(BootScreensTest, ALanguageKeyWithoutARowIsLoggedWithTheScreenAndTheElementAndShownAsItIs) {
    LogLines log;
    // The element carries both language components, so the lookup of the text succeeds and only
    // the key can go wrong.
    auto ui = BindDamaged<MatchUI>({{"nowNumTT", {"RQDFramework.UI.LangText", "RQDFramework.UI.LangTextInfo"}}});
    auto* text = ui->Get<RQDFramework::UI::LangText>("nowNumTT");
    ASSERT_NE(text, nullptr);
    text->SetText("no_such_key_01");
    EXPECT_TRUE(log.Has("界面MatchUI的元素nowNumTT的语言键no_such_key_01没有配置"));
    EXPECT_EQ(text->GetText(), "no_such_key_01");
    // A key that has a row serves as the counter-check: its text differs from the key, so the
    // unknown key above was shown raw because of its missing row and not because lookups fail in
    // general.
    text->SetText("wait01");
    EXPECT_NE(text->GetText(), "wait01");
    ui->Dispose();
}

} // namespace
} // namespace matchtest
