// The game's small UI components: localised texts, invisible click images, real-time legacy
// animation, sprite sequences, screen adaptation and the play-time notice.
#include "engine/animation/Animation.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangData.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIOutlet.h"
#include "engine/log/Debug.h"
#include "game/start/GameTypes.h"
#include "game/screens/boot/UnderAgeLimitLevel.h"
#include "game/support/AntiAddiction.h"
#include "game/support/CanvasAdaptive.h"
#include "game/support/EmptyImage.h"
#include "game/support/HorCamvasAuto.h"
#include "game/support/ImageAnim.h"
#include "game/support/RealTimeAnimation.h"
#include "game/support/ScreenFitCamera.h"
#include "game/support/UILangText.h"
#include "game/support/UIPolygonImage.h"
#include "sdk/user/AppUserManager.h"
#include "platform/android/AndroidApp.h"
#include "sdk/tools/SDKToolManager.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Proj_ylm;
using GameFramework::AppSetting;

// Drives small UI components through a real player frame by frame and compares what they show, log
// and call back. The base fixture builds rectangles, a clickable canvas and scripted taps; the
// play-time notice tests derive from it and start a second player on a copy of the shipped
// resources. Components that read their fields at start are configured on an inactive object,
// which is then activated and stepped. Much of what is tested lives in process-wide state, such as
// the time scale, screen resolution, app settings and the notice's launch flags. Tests that loop
// over cases therefore reset or set that state, and destroy their objects, in each round.
class UiWidgetsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterGameTypes();
    }
    void TearDown() override {
        // These values are static or belong to singletons, so they outlast the fixture. They are
        // put back before the base class takes the player down; a time scale left at zero, for
        // instance, would hold scaled waits in the next test.
        AntiAddiction::ResetLaunchFlags();
        platform::android::AndroidApp::Instance().Profile().SetFact("getAppInfoPageVersion", 0);
        GameFramework::LangModule::IsChinaPhone = true;
        engine::Time::SetTimeScale(1.0f);
        GameTest::TearDown();
    }
    // The parent is set without keeping the world position, so a child stays at its local origin.
    // With the default size it covers 200 by 100 units around its parent's centre, which is what
    // the tap offsets and polygon points below count on.
    engine::GameObject* UI(const std::string& name, engine::GameObject* parent = nullptr, engine::Vector2 size = {200, 100}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    /// An overlay canvas with a raycaster, an event system and scripted input.
    engine::GameObject* ClickableCanvas() {
        // The input exists only after this call, so Tap must not be used before it. The player
        // gets the same shared source, which lets later taps be scripted while it runs.
        input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = UI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }
    static engine::Vector2 Centre() {
        return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    }
    void Tap(engine::Vector2 at) {
        // The tap is scheduled for the coming frame, since the current one has already been
        // counted. Running three frames then carries the player past it, so callers can check
        // clicks as soon as Tap returns.
        input->Tap(engine::Time::FrameCount() + 1, at);
        player->Run(3);
    }

    std::shared_ptr<engine::ScriptedInput> input;
};

TEST_F(UiWidgetsTest, ALocalisedTextShowsItsKeysTextWithLineBreaks) {
    auto row = std::make_shared<GameFramework::LangData>();
    row->id = "Hello";
    // The raw string keeps the backslash and the n as two characters, the way a table row stores a
    // line break. The label has to turn them into a real one. Filling both languages alike keeps
    // the result independent of the current language.
    row->zh_cn = row->en = R"(你好\n世界)";
    auto bye = std::make_shared<GameFramework::LangData>();
    bye->id = "Bye";
    bye->zh_cn = bye->en = "再见";
    GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(
        GameFramework::LangModule::LangTable{{"Hello", row}, {"Bye", bye}});
    engine::GameObject* go = UI("Label");
    auto* text = go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<UILangText>();
    // The key is set before the first step, so the label finds it when it starts and no explicit
    // refresh is needed.
    label->key = "Hello";
    player->Step();
    EXPECT_EQ(text->GetText(), "你好\n世界");
    label->SetKey("Bye");
    // No frame is run after SetKey: the new value has to be available at once.
    EXPECT_EQ(label->GetValue(), "再见");
    // Overwriting the text behind the label's back shows that Refresh writes the text again even
    // though the key has not changed.
    text->SetText("changed");
    label->Refresh();
    EXPECT_EQ(text->GetText(), "再见");
}

TEST_F(UiWidgetsTest, ALocalisedTextWithoutARowNamesItsTemplateAndElementAndShowsTheKey) {
    std::vector<std::string> lines;
    // The lambda holds a reference to the local vector, so the listener has to be removed before
    // this function ends.
    const int listener = engine::Debug::AddListener([&](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
    auto row = std::make_shared<GameFramework::LangData>();
    row->id = "Hello";
    row->zh_cn = row->en = "你好";
    GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(GameFramework::LangModule::LangTable{{"Hello", row}});
    // Under a screen root (the object with the screen's outlets) inside the canvas, and alone.
    engine::GameObject* canvas = UI("UICanvas");
    // The chain is UICanvas, UINormal, SettingUI, Panel, Text. The message must name the object
    // carrying the outlet, SettingUI, and give the path below it, Panel/Text, without the canvas
    // levels above.
    engine::GameObject* screen = UI("SettingUI", UI("UINormal", canvas));
    screen->AddComponent<GameFramework::UIOutlet>();
    engine::GameObject* label = UI("Text", UI("Panel", screen));
    // A placeholder different from the key proves that the label replaced the text, rather than
    // leaving it alone when the row was missing.
    label->AddComponent<engine::Text>()->SetText("placeholder");
    label->AddComponent<UILangText>()->key = "Setting_Missing";
    engine::GameObject* loose = UI("Label", UI("Root"));
    loose->AddComponent<engine::Text>();
    // This label has no outlet above it but does have a row, so it must show its text and log
    // nothing.
    loose->AddComponent<UILangText>()->key = "Hello";
    player->Step();
    engine::Debug::RemoveListener(listener);
    // Matching a fragment leaves room for anything the logger puts before or after the message.
    const auto logged = [&](const std::string& line) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
    };
    EXPECT_TRUE(logged("模板SettingUI的Panel/Text使用的语言键不存在:Setting_Missing")) << ::testing::PrintToString(lines);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Setting_Missing");
    EXPECT_FALSE(logged("使用的语言键不存在:Hello"));
    EXPECT_EQ(loose->GetComponent<engine::Text>()->GetText(), "你好");
}

TEST_F(UiWidgetsTest, InvisibleImagesDrawNothingAndTakeClicksByShape) {
    engine::GameObject* canvas = ClickableCanvas();
    engine::GameObject* buttonObject = UI("Button", canvas);
    buttonObject->AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // A first tap with nothing in front proves that the canvas, raycaster and event system work.
    // Without it, the unchanged count after the cover is added would prove nothing.
    Tap(Centre());
    ASSERT_EQ(clicks, 1);

    // An empty image in front catches the click.
    engine::GameObject* cover = UI("Cover", canvas);
    auto* empty = cover->AddComponent<EmptyImage>();
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(empty->GetMesh().vertices.empty()) << "nothing is drawn";

    // A polygon image takes only what lies inside its polygon: the right half of the rectangle.
    engine::Object::DestroyImmediate(cover);
    engine::GameObject* shaped = UI("Shaped", canvas);
    auto* polygon = shaped->AddComponent<engine::PolygonCollider2D>();
    // The points are local to the centre of the 200 by 100 rectangle, so x from 0 to 100 is its
    // right half. Taps at -50 and +50 both hit the rectangle, but only the second lies inside the
    // polygon.
    polygon->SetPoints({{0, -50}, {100, -50}, {100, 50}, {0, 50}});
    auto* image = shaped->AddComponent<UIPolygonImage>();
    EXPECT_TRUE(image->GetMesh().vertices.empty());
    Tap(Centre() + engine::Vector2{-50, 0});
    EXPECT_EQ(clicks, 2) << "outside the polygon: the button below takes it";
    Tap(Centre() + engine::Vector2{50, 0});
    EXPECT_EQ(clicks, 2) << "inside: the polygon image catches it";
}

TEST_F(UiWidgetsTest, RealTimeAnimationAdvancesOnUnscaledTimeOnly) {
    struct Case {
        bool realTime;
        bool advances;
    };
    // The two cases differ only in the flag. With the time scale at zero, the real-time one must
    // still advance and finish, while the ordinary one must stand still and remain playing.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.realTime);
        engine::AnimationClip clip("Pop", 0.5f);
        engine::GameObject* go = engine::GameObject::Create("Popup");
        auto* animation = go->AddComponent<engine::Animation>();
        animation->AddClip(&clip, "Pop");
        auto* real = go->AddComponent<RealTimeAnimation>();
        real->isRealTime = c.realTime;
        int finished = 0;
        // One step at normal scale lets the components start before time is stopped.
        player->Step();
        engine::Time::SetTimeScale(0.0f);
        real->Play("Pop", [&] { ++finished; });
        player->Run(12);  // 0.2 s of real time
        EXPECT_EQ(animation->GetState("Pop")->time > 0.1f, c.advances);
        // Together with the 12 frames before, this makes 42 frames, or 0.7 s at 60 frames a
        // second, which is past the 0.5 s clip.
        player->Run(30);
        EXPECT_EQ(finished, c.advances ? 1 : 0);
        EXPECT_EQ(animation->IsPlaying(), !c.advances);
        if (c.advances) {
            real->Play("Pop", nullptr);
            // The first Play restarts the clip with no callback, and this one names no clip. If
            // the callback passed here ran, the count would become 11; if the one from the first
            // run were kept, it would become 2. The 40 frames, about 0.67 s, outlast the clip.
            real->Play("", [&] { finished += 10; });
            player->Run(40);
            EXPECT_EQ(finished, 1) << "a replaced callback; an empty name plays nothing";
        }
        // The next case needs its first step at normal scale. The object is destroyed by hand
        // because the clip, whose address was given to the animation, is local to this round.
        engine::Time::SetTimeScale(1.0f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(UiWidgetsTest, ImageAnimPlaysItsFramesInOrderOncePaused) {
    engine::Texture2D page("page", 8, 8);
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    // The sprites are 2, 3, 4 and 5 units wide, so the final width also tells which sprite was
    // sized last: the fourth gives the 5 checked at the end.
    for (int i = 0; i < 4; ++i) sprites.push_back(std::make_unique<engine::Sprite>("f" + std::to_string(i), &page, engine::Rect(0, 0, 2.0f + i, 2)));
    engine::GameObject* go = UI("Anim");
    auto* image = go->AddComponent<engine::Image>();
    // Inactive while it is set up, so the component first wakes with its sprites, wait and auto
    // size in place.
    go->SetActive(false);
    auto* anim = go->AddComponent<ImageAnim>();
    for (auto& s : sprites) anim->animSprite.emplace_back(s.get());
    anim->time = 0.1f;
    anim->autoSize = true;
    go->SetActive(true);
    anim->time = 5.0f;  // a later change does not change the frame wait

    std::vector<std::string> calls;
    double finishedAt = 0;
    engine::Time::SetTimeScale(0.0f);
    // The finish time is taken inside the callback, because the player goes on running for some
    // frames after the sequence ends.
    anim->Play([&] { calls.push_back("finished"); finishedAt = engine::Time::TimeSinceStart(); },
               [&](int i) { calls.push_back("start " + std::to_string(i)); }, [&](int i) { calls.push_back("end " + std::to_string(i)); });
    player->Run(10);
    // Not even the start callback of the first frame may come while the game is paused.
    EXPECT_TRUE(calls.empty()) << "a paused game holds the animation";
    engine::Time::SetTimeScale(1.0f);
    const double resumed = engine::Time::TimeSinceStart();
    // Four frames of 0.1 s need 0.4 s, and 40 player frames give about 0.67 s. Had the later value
    // of 5 s been used, the sequence would not get past its first frame.
    player->Run(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "end 0", "start 1", "end 1", "start 2", "end 2", "start 3", "end 3", "finished"}));
    // The tolerance of 0.05 s is three player frames. It is needed because a wait can end only on
    // a frame, so small overruns add up over the four waits.
    EXPECT_NEAR(finishedAt - resumed, 0.4, 0.05);
    EXPECT_EQ(image->GetSprite(), sprites[3].get());
    EXPECT_FLOAT_EQ(go->GetComponent<engine::RectTransform>()->GetSizeDelta().x, 5.0f) << "native size";
}

TEST_F(UiWidgetsTest, AnAutoPlayingSequenceKeepsRunningWhenPlayedAgain) {
    engine::Texture2D page("page", 8, 8);
    engine::Sprite a("a", &page, engine::Rect(0, 0, 2, 2)), b("b", &page, engine::Rect(0, 0, 2, 2));
    engine::GameObject* go = UI("Anim");
    go->AddComponent<engine::Image>();
    go->SetActive(false);
    auto* anim = go->AddComponent<ImageAnim>();
    anim->animSprite = {&a, &b};
    anim->AutoPlay = true;
    anim->time = 0.1f;
    go->SetActive(true);
    // Three frames are about 0.05 s, half of the first sprite's 0.1 s wait, so the sequence is
    // running but has not yet ended a frame.
    player->Run(3);  // into the first frame's wait
    std::vector<int> ends;
    int finished = 0;
    // Play on a running sequence swaps its callbacks and does not begin again. The end of frame 0
    // is therefore reported to the new callback, although that frame began before the call.
    anim->Play([&] { ++finished; }, {}, [&](int i) { ends.push_back(i); });
    player->Run(30);
    EXPECT_EQ(ends, (std::vector<int>{0, 1})) << "the new callbacks apply to the frames still to come";
    EXPECT_EQ(finished, 1) << "not restarted";
}

TEST_F(UiWidgetsTest, CanvasAdaptationByDesignAndScreen) {
    using Mode = engine::AspectRatioFitter::AspectMode;
    struct Case {
        const char* name;
        engine::Vector2 design;
        int width, height;
        bool withCompanion;
        float match;
        Mode mode;
        bool portrait;
    };
    // The expected match follows from comparing aspects. The portrait design is 0.5625 wide per
    // unit of height: the phone has the same, giving 0, and the tablet has 0.75, giving 1. The
    // landscape design is about 1.78: 2340 by 1080 is about 2.17, giving 1, and 1280 by 1024 is
    // 1.25, giving 0. In landscape the fitter mode stays the same for both.
    const Case cases[] = {
        {"portrait phone", {720, 1280}, 1080, 1920, false, 0, Mode::WidthControlsHeight, true},
        {"portrait tablet", {720, 1280}, 1536, 2048, false, 1, Mode::HeightControlsWidth, true},
        {"landscape wide phone", {1280, 720}, 2340, 1080, true, 1, Mode::WidthControlsHeight, false},
        {"landscape narrow", {1280, 720}, 1280, 1024, true, 0, Mode::WidthControlsHeight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resolution is set before the canvas wakes, so the first adaptation already sees the
        // size of this case.
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* go = UI("Canvas");
        // The adapter may look for its companion and scaler when it wakes, so all components are
        // added before activation.
        go->SetActive(false);
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(c.design);
        auto* adaptive = go->AddComponent<CanvasAdaptive>();
        if (c.withCompanion) go->AddComponent<HorCamvasAuto>();
        go->SetActive(true);
        player->Step();
        auto* fitter = go->GetComponent<engine::AspectRatioFitter>();
        // No fitter was added above, so finding one shows that the adaptation creates it. A fatal
        // check is used because the next lines dereference the pointer.
        ASSERT_NE(fitter, nullptr) << "added when missing";
        EXPECT_FLOAT_EQ(go->GetComponent<engine::CanvasScaler>()->GetMatchWidthOrHeight(), c.match);
        EXPECT_EQ(fitter->GetAspectMode(), c.mode);
        EXPECT_FLOAT_EQ(fitter->GetAspectRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));
        EXPECT_EQ(AppSetting::IsPortrait, c.portrait);
        if (c.withCompanion) {
            EXPECT_FLOAT_EQ(adaptive->widthControlsHeightFactor, c.match);
        }
        // The canvas must go before the next round changes the resolution, since a live one would
        // adapt again and write the shared orientation setting.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(UiWidgetsTest, ARefitFollowsAScreenChangeAndLogsTheDesignASecondLater) {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* go = UI("Canvas");
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({720, 1280});
    go->AddComponent<CanvasAdaptive>();
    go->SetActive(true);
    // The whole line is compared, including its mix of ASCII and full-width commas and the space
    // before the second comma.
    const std::string line = "DesignResolutionInfo:{designWidth=720, designHeight=1280 , scaleX=0，scaleY=0，scaleWidth=1080, scaleHeight=1920}";
    // At 60 frames a second, 55 frames are about 0.92 s and the ten after them bring it to about
    // 1.08 s, so the two checks lie on either side of the one second delay.
    player->Run(55);
    EXPECT_EQ(capture->Count(line), 0) << "not before a second";
    player->Run(10);
    EXPECT_EQ(capture->Count(line), 1);
    // The aspect goes from 0.5625 to 0.75 while the canvas is live. The mode has to change within
    // two frames, without switching the object off and on.
    engine::Screen::SetResolution(1536, 2048);
    player->Run(2);
    EXPECT_EQ(go->GetComponent<engine::AspectRatioFitter>()->GetAspectMode(), engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
}

TEST_F(UiWidgetsTest, AnOrthographicCameraKeepsItsLeastVisibleWidth) {
    struct Case {
        int width, height;
        float expected;
    };
    // An orthographic size is half the visible height, so the width is twice the size times the
    // aspect. At 1080 by 2340 a size of 5 shows about 4.6 units, less than 7.2, and the size grows
    // to 7.2 / 0.923, or 7.8. At 1920 by 1080 it shows about 17.8, so 5 is kept.
    for (const Case c : {Case{1080, 2340, 7.2f / (2.0f * 1080.0f / 2340.0f)}, Case{1920, 1080, 5.0f}}) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        go->AddComponent<ScreenFitCamera>();
        player->Step();
        EXPECT_NEAR(camera->GetOrthographicSize(), c.expected, 1e-4) << c.width;
        engine::Object::DestroyImmediate(go);
    }
}

// ---- Play-time notice ---------------------------------------------------------------------------

/// The platform side of a phone whose system region is `region` (1: simplified Chinese).
class RegionSdk : public frameworktest::RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;
    int region = 1;
    // The field is read at each call, so a test can change the region after the SDK has been
    // installed.
    int GetSystemLanguage() override { return region; }
};

// The base set-up runs first because it provides the journal and the persistent folder used here.
// The resources are copied before the player starts on that folder, and the types and UI objects
// come after the start. The root and node measure 720 by 1280, from which the expected widths,
// positions and scroll ends are worked out.
class AntiAddictionTest : public UiWidgetsTest {
protected:
    void SetUp() override {
        UiWidgetsTest::SetUp();
        regionSdk = std::make_shared<RegionSdk>(&journal);
        GameFramework::SdkServices::Install(regionSdk);
        GameFramework::LangModule::LangTypeStatic = GameFramework::ELangType::ZH_CN;
        const std::filesystem::path install = persistentFolder / "install";
        std::filesystem::create_directories(install);
        std::filesystem::copy(std::filesystem::path(GF_GAME_ASSETS_DIR) / "resources", install / "Resources",
                              std::filesystem::copy_options::recursive);
        StartPlayer(engine::PlayerSettings{.dataPath = install.string()});
        RegisterGameTypes();
        root = UI("UIRoot", nullptr, {720, 1280});
        node = UI("Node6", root, {720, 1280});
    }

    /// The notice from the shipped template, started.
    AntiAddiction* Make() {
        auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("AntiAddiction");
        // A fatal assertion cannot be used here, because it returns without a value and this
        // function returns a pointer. It records the failure and gives back null, which callers
        // check before going on.
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        engine::GameObject* go = tpl->Instantiate();
        // This step runs the component's start, which prepares the paused scroll and hides the
        // object. Callers thus receive a notice that is ready for init and show.
        player->Step();
        return go->GetComponent<AntiAddiction>();
    }
    engine::Text* TextOf(AntiAddiction* notice) {
        return notice->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* node = nullptr;
    std::shared_ptr<RegionSdk> regionSdk;
};

TEST_F(AntiAddictionTest, TheNoticeShowsOnceScrollsAndClosesOnce) {
    AntiAddiction* notice = Make();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf()) << "hidden after start";
    EXPECT_EQ(notice->NoticeText(), std::string(AntiAddiction::kNotice) + AntiAddiction::kAgeNotice);
    ASSERT_NE(notice->ScrollTween(), nullptr);
    EXPECT_FALSE(notice->ScrollTween()->IsPlaying()) << "made paused";

    notice->InitAntiAddiction(node->GetTransform(), root->GetComponent<engine::RectTransform>(), false, 20);
    auto* rect = notice->GetGameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(notice->GetTransform()->GetParent(), node->GetTransform());
    EXPECT_FLOAT_EQ(rect->GetRect().width, 720);
    // With the flag false the offset is counted from the far end of the root's height: 1280 - 50 +
    // 20 gives -1250. With the flag true, as in the device test below, the offset is used as it
    // is.
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, -(1280 - 50 + 20));

    notice->ShowAntiAddiction("#FF0000", "");
    EXPECT_TRUE(notice->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(notice)->GetText(), notice->NoticeText());
    // The green channel separates the requested red, where it is 0, from the white fallback, where
    // it is 1.
    EXPECT_FLOAT_EQ(TextOf(notice)->GetColor().g, 0.0f);
    // The scroll does not start within the show call but after a routine's wait of one frame, so a
    // few frames must pass before the tween plays.
    player->Run(3);
    ASSERT_TRUE(notice->ScrollTween()->IsPlaying());
    const float textWidth = TextOf(notice)->GetPreferredWidth();
    // The end lies one text width plus the 720 wide screen to the left, so the last character also
    // leaves the view.
    EXPECT_FLOAT_EQ(notice->ScrollTween()->EndValue().x, -textWidth - 720);

    // A show is granted once per launch. The second one logs that it has already happened and
    // leaves the text alone.
    notice->ShowAntiAddiction("", "other");
    EXPECT_EQ(capture->Count("已经显示过防沉迷提示了"), 1);
    EXPECT_NE(TextOf(notice)->GetText(), "other");
    notice->InitAntiAddiction(root->GetTransform(), root->GetComponent<engine::RectTransform>(), true, 0);
    EXPECT_EQ(notice->GetTransform()->GetParent(), node->GetTransform()) << "init after the show changes nothing";

    notice->CloseAntiAddiction();
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(AntiAddiction::NoticeClosed());
    // The object is switched on by hand, so a second close that did anything would be seen
    // switching it off again.
    notice->GetGameObject()->SetActive(true);
    notice->CloseAntiAddiction();
    EXPECT_TRUE(notice->GetGameObject()->ActiveSelf()) << "closed once only";
}

TEST_F(AntiAddictionTest, TheTextCrossesTheScreenInTwentySecondsAndStartsAgain) {
    AntiAddiction* notice = Make();
    ASSERT_NE(notice, nullptr);
    notice->InitAntiAddiction(node->GetTransform(), root->GetComponent<engine::RectTransform>(), true, 0);
    notice->ShowAntiAddiction("", "");
    auto* text = notice->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::RectTransform>();
    // The start is read before any frame runs, while the scroll has not yet moved the text.
    const engine::Vector2 start = text->GetAnchoredPosition();
    player->Step(0.0f);  // the routine's one-frame wait, on no time
    const float end = -TextOf(notice)->GetPreferredWidth() - 720;
    EXPECT_FLOAT_EQ(notice->ScrollTween()->EndValue().y, 0.0f);
    struct Case {
        float seconds;  // since the scroll started
        float part;     // of the way from the start to the end
    };
    // One pass takes 20 s, so later times wrap round: 25 s is 5 s into the second pass, a quarter
    // of the way, and 70 s is 10 s into the fourth, half of the way.
    const Case cases[] = {{0.0f, 0.0f}, {5.0f, 0.25f}, {10.0f, 0.5f}, {19.5f, 0.975f}, {25.0f, 0.25f}, {70.0f, 0.5f}};
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Elapsed time carries over from case to case, so each round steps only the difference. A
        // quarter second is exact in binary and adds up without drift; the small margin only
        // guards the comparison.
        while (elapsed + 0.25f <= c.seconds + 1e-4f) {
            player->Step(0.25f);
            elapsed += 0.25f;
        }
        // Position is expected to be linear between start and end on both axes, within one unit.
        EXPECT_NEAR(text->GetAnchoredPosition().x, start.x + (end - start.x) * c.part, 1.0f);
        EXPECT_NEAR(text->GetAnchoredPosition().y, start.y + (0.0f - start.y) * c.part, 1.0f);
        EXPECT_TRUE(notice->ScrollTween()->IsPlaying()) << "it loops without end";
        EXPECT_TRUE(notice->GetGameObject()->ActiveSelf());
    }
    notice->CloseAntiAddiction();
    const float stopped = text->GetAnchoredPosition().x;
    player->Step(5.0f);
    EXPECT_FLOAT_EQ(text->GetAnchoredPosition().x, stopped) << "closing stops it where it is";
}

TEST_F(AntiAddictionTest, TextColourAndWidthFollowTheDevice) {
    struct Case {
        const char* name;
        int underAge;
        const char* colour;
        const char* content;
        bool bangs, portrait;
        std::string text;
        float green;
        float width;
    };
    // Level 1 drops the age part of the notice, and given content replaces the standard text
    // entirely. A notch widens the notice only in landscape, by its 85 pixels on both sides: 720 +
    // 170 gives 890. In portrait the width stays 720.
    const Case cases[] = {
        {"under age, bad colour", 1, "red-ish", "", false, false, AntiAddiction::kNotice, 1.0f, 720},
        {"own text, notched landscape", 0, "#00FF00", "自定义", true, false, "自定义", 1.0f, 720 + 2 * 85},
        {"notched portrait", 0, "", "", true, true, std::string(AntiAddiction::kNotice) + AntiAddiction::kAgeNotice, 1.0f, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The single show is remembered in static flags, so without this reset the second case
        // would be refused as already shown.
        AntiAddiction::ResetLaunchFlags();
        platform::android::AndroidApp::Instance().Profile().SetFact("getUnderAgeLimitLevelStatic", c.underAge);
        // The device settings are in place before the notice is created, so it sees them from its
        // start on.
        AppSetting::IsBangs = c.bangs;
        AppSetting::BangsPixel = c.bangs ? 85.0f : 0.0f;
        AppSetting::IsPortrait = c.portrait;
        AntiAddiction* notice = Make();
        ASSERT_NE(notice, nullptr);
        notice->InitAntiAddiction(node->GetTransform(), root->GetComponent<engine::RectTransform>(), true, 10);
        EXPECT_FLOAT_EQ(notice->GetGameObject()->GetComponent<engine::RectTransform>()->GetRect().width, c.width);
        EXPECT_FLOAT_EQ(notice->GetGameObject()->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y, 10);
        notice->ShowAntiAddiction(c.colour, c.content);
        EXPECT_EQ(TextOf(notice)->GetText(), c.text);
        EXPECT_FLOAT_EQ(TextOf(notice)->GetColor().g, c.green) << "white unless the colour parses";
        engine::Object::DestroyImmediate(notice->GetGameObject());
    }
}

TEST_F(AntiAddictionTest, OutsideTheChineseMarketOrWithThePublicPageItStaysHidden) {
    // Each round has a single reason to stay hidden: version 0 runs with a region outside the
    // Chinese market, and version 2 runs with the Chinese region but the public information page
    // switched on.
    for (int pageVersion : {0, 2}) {
        SCOPED_TRACE(pageVersion);
        AntiAddiction::ResetLaunchFlags();
        GameFramework::LangModule::IsChinaPhone = true;
        regionSdk->region = pageVersion == 2 ? 1 : 0;
        platform::android::AndroidApp::Instance().Profile().SetFact("getAppInfoPageVersion", pageVersion);
        AntiAddiction* notice = Make();
        ASSERT_NE(notice, nullptr);
        notice->InitAntiAddiction(node->GetTransform(), root->GetComponent<engine::RectTransform>(), true, 0);
        notice->ShowAntiAddiction("", "");
        EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(notice->NoticeEnabled());
        EXPECT_TRUE(AntiAddiction::NoticeShown()) << "the single show is used up";
        notice->ShowAntiAddiction("", "");
        // The log is kept across both rounds, and each round's second show adds one line, hence
        // one after the first and two after the second.
        EXPECT_EQ(capture->Count("已经显示过防沉迷提示了"), pageVersion == 0 ? 1 : 2);
        notice->CloseAntiAddiction();
        EXPECT_TRUE(AntiAddiction::NoticeClosed()) << "closing still marks it closed";
        engine::Object::DestroyImmediate(notice->GetGameObject());
    }
    // Only the round with page version 2 gives this reason; the other is hidden because of its
    // region.
    EXPECT_EQ(capture->Count("显示防沉迷失败----启用公共信息页"), 1);
}

TEST_F(AntiAddictionTest, ClosingANoticeOnItsWayOutOnlyWarns) {
    AntiAddiction* notice = Make();
    ASSERT_NE(notice, nullptr);
    notice->ShowAntiAddiction("", "");
    // Destroy is deferred, so the pointer can still be called here, but the object already counts
    // as gone. Closing must notice that, warn, and leave the closed flag unset.
    engine::Object::Destroy(notice->GetGameObject());
    notice->CloseAntiAddiction();
    EXPECT_EQ(capture->Count("CloseAntiAddiction, this.sceneobject = null"), 1);
    EXPECT_FALSE(AntiAddiction::NoticeClosed());
}

TEST_F(AntiAddictionTest, TheAgeButtonShowsTheSpriteOfTheLevelAndHidesForLevelZero) {
    engine::Texture2D page("page", 8, 8);
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(std::make_unique<engine::Sprite>("age" + std::to_string(i), &page, engine::Rect(0, 0, 2, 2)));
    struct Case {
        int level, pageVersion;
        int sprite;  ///< -1: hidden
    };
    // Levels 8, 12 and 16 pick the sprites in order, and 18 falls back to the first. Level 0 hides
    // the button, as does the public page even with a valid level of 16.
    for (const Case c : {Case{8, 0, 0}, Case{12, 0, 1}, Case{16, 0, 2}, Case{18, 0, 0}, Case{0, 0, -1}, Case{16, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " page " << c.pageVersion);
        auto& android = platform::android::AndroidApp::Instance();
        android.Profile().SetFact("getUnderAgeLimitLevelStatic", c.level);
        android.Profile().SetFact("getAppInfoPageVersion", c.pageVersion);
        // Calls recorded in earlier rounds are dropped, so exactly one alert call can be expected
        // from this round's click.
        android.ClearCalls();
        engine::GameObject* go = UI("AgeBtn", root);
        auto* image = go->AddComponent<engine::Image>();
        go->SetActive(false);
        auto* age = go->AddComponent<UnderAgeLimitLevel>();
        age->button = go->AddComponent<engine::Button>();
        for (auto& s : sprites) age->sprites.emplace_back(s.get());
        go->SetActive(true);
        player->Step();
        EXPECT_EQ(go->ActiveSelf(), c.sprite >= 0);
        if (c.sprite >= 0) {
            EXPECT_EQ(image->GetSprite(), sprites[c.sprite].get());
            // The click event is raised directly, so this test needs no canvas, raycaster or
            // scripted input.
            age->button->onClick.Invoke();
            EXPECT_EQ(android.CallsOf("showEligibleAgeAlertStatic").size(), 1u);
        } else {
            // Two cases end here and the log is not cleared between them, so the count is checked
            // as a minimum.
            EXPECT_GE(capture->Count("SDK:适龄提醒返回值是0，隐藏适龄提醒按钮"), 1);
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(AntiAddictionTest, TheAgeButtonNeedsItsButtonAndThreeSprites) {
    engine::Texture2D page("page", 8, 8);
    engine::Sprite one("one", &page, engine::Rect(0, 0, 2, 2));
    engine::GameObject* go = UI("AgeBtn", root);
    go->SetActive(false);
    auto* age = go->AddComponent<UnderAgeLimitLevel>();
    go->SetActive(true);
    player->Step();
    // Without a button the component only warns; it must not fail when it starts.
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "SDK:适龄提醒按钮未找到"), 1);
    engine::GameObject* other = UI("AgeBtn2", root);
    other->SetActive(false);
    age = other->AddComponent<UnderAgeLimitLevel>();
    age->button = other->AddComponent<engine::Button>();
    // Two entries are one short of the three levels. They may be the same sprite, because the
    // number of entries is what counts here.
    age->sprites = {engine::Ref<engine::Sprite>(&one), engine::Ref<engine::Sprite>(&one)};
    other->SetActive(true);
    player->Step();
    EXPECT_EQ(capture->Count("SDK:适龄提醒所需的按钮图不全"), 1);
    // Missing sprites are reported but do not hide the object, unlike level zero.
    EXPECT_TRUE(other->ActiveSelf());
    engine::Object::DestroyImmediate(go);
    engine::Object::DestroyImmediate(other);
}

} // namespace
