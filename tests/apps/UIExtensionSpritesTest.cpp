// The sprite and texture setters of UIExtension on the shipped atlas "common" and texture
// "icon", after a real boot on the content the build wrote, on both resource back ends.
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIObject.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"
#include "game/support/MLangImage.h"
#include "platform/bundlepkg/AssetHandle.h"
#include "game/screens/boot/ProcedureStarGame.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Arena {
namespace {

using GameFramework::UIExtension;
using engine::LogType;

// The parameter picks the resource back end: true is the package one, false the classic one. Tests
// branch on GetParam() where the two differ.
class UIExtensionSpritesTest : public ArenaTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Set before the boot, so that the whole start-up already runs on the chosen back end.
        GameFramework::AppSetting::UseNewRes = GetParam();
        ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
        // On the package back end the map scene replaces the open scenes once it has loaded:
        // the test's objects are made after that.
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetSceneByName(Proj_ylm::ProcedureStarGame::kMapScene) != nullptr; }, 1000));
    }

    // The 100 by 100 size differs from the native size of the shipped pictures, so a test can tell
    // whether a setter resized the image.
    engine::Image* MakeImage(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        return go->AddComponent<engine::Image>();
    }

    /// Runs frames until `done`; false when it never held.
    bool Until(const std::function<bool()>& done) { return StepUntil(done, 300); }
    /// A fixed run of frames, for loads expected to change nothing.
    void Frames(int n = 30) {
        for (int i = 0; i < n; ++i) player->Step();
    }
};

TEST_P(UIExtensionSpritesTest, AtlasSpritesReachImagesAndSpriteRenderers) {
    engine::Image* sized = MakeImage("Sized");
    engine::Image* kept = MakeImage("Kept");
    engine::Image* now = MakeImage("Now");
    auto* renderer = engine::GameObject::Create("Renderer")->AddComponent<engine::SpriteRenderer>();

    // The last argument asks for the sprite's native size. It is left out for "Kept", which must
    // stay at 100 by 100, while "Sized" shrinks to 32 by 32.
    UIExtension::SetSprite(sized, "button", "common", true);
    UIExtension::SetSprite(kept, "panel", "common");
    UIExtension::SetSpriteNow(now, "panel", "common", true);
    UIExtension::SetSpriteImage(renderer, "button", "common");
    // One wait covers all four targets, as they may finish in different frames. It is an assertion
    // because the lines below follow the sprite pointers.
    ASSERT_TRUE(Until([&] { return sized->GetSprite() && kept->GetSprite() && now->GetSprite() && renderer->GetSprite(); }));

    EXPECT_EQ(sized->GetSprite()->GetName(), "button");
    EXPECT_EQ(sized->GetComponent<engine::RectTransform>()->GetSizeDelta(), (engine::Vector2{32, 32})) << "native size";
    EXPECT_EQ(kept->GetSprite()->GetName(), "panel");
    EXPECT_EQ(kept->GetComponent<engine::RectTransform>()->GetSizeDelta(), (engine::Vector2{100, 100}));
    EXPECT_EQ(now->GetSprite()->GetName(), "panel");
    EXPECT_EQ(renderer->GetSprite()->GetName(), "button");

    // A name the atlas lacks clears the sprite.
    UIExtension::SetSprite(kept, "no_such_sprite", "common");
    // The image showed "panel" a moment ago, so a null sprite can only come from this second call.
    ASSERT_TRUE(Until([&] { return kept->GetSprite() == nullptr; }));
    // The atlas itself loaded, so a name missing from it is not reported as a failed load.
    EXPECT_EQ(capture->Count(LogType::Warning, "加载失败"), 0);
}

TEST_P(UIExtensionSpritesTest, AnAtlasThatLoadsNothingWarnsAndLeavesTheImage) {
    engine::Image* img = MakeImage("Img");
    UIExtension::SetSprite(img, "button", "common");
    // A sprite is shown first; on an empty image, "left alone" and "cleared" would look the same.
    ASSERT_TRUE(Until([&] { return img->GetSprite() != nullptr; }));

    UIExtension::SetSprite(img, "button", "no_such_atlas");
    // The image gives no sign of the failure, so the wait is on the warning. The count must be
    // exactly one.
    ASSERT_TRUE(Until([&] { return capture->Count("图集[no_such_atlas]加载失败") == 1; }));
    ASSERT_NE(img->GetSprite(), nullptr);
    EXPECT_EQ(img->GetSprite()->GetName(), "button") << "the image keeps what it showed";
}

TEST_P(UIExtensionSpritesTest, MissingOrDestroyedTargetsLoadNothing) {
    // None of the calls with a null target may start a load. The count of failed loads at the end
    // covers them together with the destroyed image.
    UIExtension::SetSprite(nullptr, "button", "common");
    UIExtension::SetSpriteImage(nullptr, "button", "common");
    EXPECT_EQ(UIExtension::SetSpriteForNewRes(nullptr, "button", "common"), nullptr);
    UIExtension::SetTexturesSprite(nullptr, "icon");
    UIExtension::SetTextures(nullptr, "icon");
    auto task = UIExtension::SetTexturesAwait(nullptr, "icon");
    // Code awaiting this task would never resume if a null target left it pending.
    EXPECT_TRUE(task.IsCompleted()) << "a null raw image completes at once";

    // Destroyed while the atlas loads: nothing set, silently.
    engine::Image* img = MakeImage("Gone");
    UIExtension::SetSprite(img, "button", "common");
    // No frame has run since the request, so the image is already marked for destruction when
    // later frames would set the sprite.
    engine::Object::Destroy(img->GetGameObject());
    // The boot may have logged matching errors of its own, so the count is compared with this
    // starting value and not with zero.
    const int errors = capture->Count(LogType::Error, "图");
    Frames();
    EXPECT_EQ(capture->Count(LogType::Error, "图"), errors);
    EXPECT_EQ(capture->Count("加载失败"), 0);
}

TEST_P(UIExtensionSpritesTest, ForNewResWorksOnlyOnThePackageBackEnd) {
    engine::Image* img = MakeImage("Img");
    // The last argument decides about the handle: true releases it once the sprite is set, false,
    // as for the renderer below, leaves the release to the caller.
    auto handle = UIExtension::SetSpriteForNewRes(img, "button", "common", false, true);
    auto* renderer = engine::GameObject::Create("Renderer")->AddComponent<engine::SpriteRenderer>();
    auto rendererHandle = UIExtension::SetSpriteImageForNewRes(renderer, "panel", "common", true, false);
    // On the classic back end each call logs one error and returns null. The frames that follow
    // show that no load was started behind the refusal either.
    if (!GetParam()) {
        EXPECT_EQ(handle, nullptr);
        EXPECT_EQ(rendererHandle, nullptr);
        EXPECT_EQ(capture->Count(LogType::Error, "此接口只支持新资源加载"), 2);
        Frames();
        EXPECT_EQ(img->GetSprite(), nullptr);
        return;
    }
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(rendererHandle, nullptr);
    // The rest depends on the load still running; a finished one would leave no time to destroy an
    // image before its callback.
    ASSERT_FALSE(handle->IsDone()) << "the atlas loads over frames";
    // The image goes before the load ends: the handle stays loaded.
    engine::Image* gone = MakeImage("Gone");
    auto goneHandle = UIExtension::SetSpriteForNewRes(gone, "button", "common", false, true);
    engine::Object::Destroy(gone->GetGameObject());

    // The destroyed image cannot show a result, so its handle is asked instead.
    ASSERT_TRUE(Until([&] { return img->GetSprite() && renderer->GetSprite() && goneHandle->IsDone(); }));
    EXPECT_EQ(img->GetSprite()->GetName(), "button");
    EXPECT_FALSE(handle->IsValid()) << "released once the sprite was set";
    EXPECT_TRUE(rendererHandle->IsValid()) << "kept without automatic release";
    // Automatic release happens in the callback after the sprite is set. With the target gone the
    // callback returns before that, so the handle stays loaded although release was requested, and
    // its holder has to release it.
    EXPECT_TRUE(goneHandle->IsValid()) << "the callback stopped early";
}

TEST_P(UIExtensionSpritesTest, LooseTexturesBecomeSpritesAndRawImageTextures) {
    engine::Image* img = MakeImage("Img");
    UIExtension::SetTexturesSprite(img, "icon", true);
    auto* raw = engine::GameObject::Create("Raw")->AddComponent<engine::RawImage>();
    auto awaited = UIExtension::SetTexturesAwait(raw, "icon");
    // The image is watched through its sprite, the raw image through the task that the awaitable
    // setter returned.
    ASSERT_TRUE(Until([&] { return img->GetSprite() && awaited.IsCompleted(); }));

    engine::Sprite* sprite = img->GetSprite();
    EXPECT_EQ(sprite->GetName(), "icon");
    EXPECT_EQ(sprite->GetPivot(), (engine::Vector2{0, 0})) << "the lower-left corner";
    EXPECT_EQ(sprite->GetRect().width, 4);
    // The image began at 100 by 100; the true passed above gave it the size of the 4 by 4 texture.
    EXPECT_EQ(img->GetComponent<engine::RectTransform>()->GetSizeDelta(), (engine::Vector2{4, 4}));
    ASSERT_NE(raw->GetTexture(), nullptr);
    EXPECT_EQ(raw->GetTexture()->GetWidth(), 4);

    // Missing textures: the image is unchanged with an error; the raw image is cleared silently.
    UIExtension::SetTexturesSprite(img, "no_such_texture");
    ASSERT_TRUE(Until([&] { return capture->Count(LogType::Error, "图片加载失败[no_such_texture]") == 1; }));
    // Compares pointers, so the very same sprite object must still be in place, not a new one with
    // an equal name.
    EXPECT_EQ(img->GetSprite(), sprite);
    UIExtension::SetTextures(raw, "no_such_texture");
    ASSERT_TRUE(Until([&] { return raw->GetTexture() == nullptr; }));
    // The prefix matches any missing texture. A count still at 1 means that the raw image's
    // failure added no error to the first.
    EXPECT_EQ(capture->Count(LogType::Error, "图片加载失败"), 1);
}

TEST_P(UIExtensionSpritesTest, ForAllLoadsAFullPathThroughTheClassicLoader) {
    engine::Image* img = MakeImage("Img");
    // This setter takes a path with folder and extension, where SetTexturesSprite above takes the
    // bare name "icon".
    UIExtension::SetTexturesSpriteForAll(img, "Textures/icon.png");
    if (GetParam()) {
        // The classic loader does not run beside the package back end: the load fails cleanly.
        ASSERT_TRUE(Until([&] { return capture->Count(LogType::Error, "图片加载失败[Textures/icon.png]") == 1; }));
        EXPECT_EQ(img->GetSprite(), nullptr);
        return;
    }
    ASSERT_TRUE(Until([&] { return img->GetSprite() != nullptr; }));
    // The sprite is named after the file, without folder and extension.
    EXPECT_EQ(img->GetSprite()->GetName(), "icon");
    EXPECT_EQ(img->GetSprite()->GetPivot(), (engine::Vector2{0, 0}));
}

TEST_P(UIExtensionSpritesTest, AScreenKeepsOneSpriteHandlePerTarget) {
    GameFramework::UIObject screen;
    engine::Image* img = MakeImage("Img");
    screen.SetSprite(img, "button", "common");
    if (!GetParam()) {
        EXPECT_EQ(capture->Count(LogType::Error, "仅支持新资源加载"), 1);
        // The handle map is created on first use, so a screen that never loaded a sprite on the
        // package back end holds null.
        EXPECT_EQ(screen.m_spriteHandles, nullptr);
        return;
    }
    ASSERT_NE(screen.m_spriteHandles, nullptr);
    // A copy of the map's entry, which lets the handle be questioned after the second call has
    // replaced it. The key is the target's address as an engine::Object, hence the cast.
    auto first = screen.m_spriteHandles->at(static_cast<const engine::Object*>(img));
    screen.SetSprite(img, "panel", "common");
    // The release happens inside the second SetSprite, before a frame runs, so the outdated
    // "button" load does not end up on the image after "panel" was asked for.
    EXPECT_FALSE(first->IsValid()) << "the first handle is released";
    auto second = screen.m_spriteHandles->at(static_cast<const engine::Object*>(img));
    ASSERT_NE(second, first);
    ASSERT_TRUE(Until([&] { return img->GetSprite() != nullptr; }));
    EXPECT_EQ(img->GetSprite()->GetName(), "panel");
    EXPECT_TRUE(second->IsValid()) << "kept: no automatic release";
    // Releases what the screen still holds and drops the map, which returns the screen to its
    // state before the first sprite. Without this call the second handle would stay valid.
    screen.ReleaseDynamicResLoad();
    EXPECT_FALSE(second->IsValid());
    EXPECT_EQ(screen.m_spriteHandles, nullptr);
}

TEST_P(UIExtensionSpritesTest, ALocalisedImageShowsItsLanguagesSpriteAndFollowsChanges) {
    using namespace GameFramework;
    auto* lang = GameFrameEntry::GetModule<LangModule>();
    auto row = std::make_shared<ImageData>();
    row->id = "Flag";
    // Each language has its own pair of sprite name and atlas name, so the sprite shown tells
    // which language was used.
    row->en = {"button", "common"};
    row->zh_cn = {"panel", "common"};
    lang->SetImageData(LangModule::ImageTable{{"Flag", row}});
    // The shipped library holds Chinese only; this test ships English beside it.
    const LocalELangLibrary shipped = LangModule::s_langLibrary;
    // The library value is a set of bits, one for each shipped language. English is added to the
    // shipped set and does not replace it, since the test switches to Chinese later. The value is
    // static and is put back at the end.
    LangModule::s_langLibrary = static_cast<LocalELangLibrary>(static_cast<unsigned>(shipped) | static_cast<unsigned>(LocalELangLibrary::EN));
    lang->SetLangType(ELangType::EN);
    // Checks that the switch was accepted, so a wrong sprite later points at the image and not at
    // the language.
    ASSERT_EQ(LangModule::LangTypeStatic, ELangType::EN);

    engine::GameObject* canvas = engine::GameObject::FindWithTag("GFUICanvas");
    ASSERT_NE(canvas, nullptr);
    engine::Image* img = MakeImage("Flag");
    img->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* flag = img->GetGameObject()->AddComponent<Proj_ylm::MLangImage>();
    // The key is assigned before the next frame, so the component starts with it; the wait below
    // sees the sprite arrive without any further call.
    flag->key = "Flag";
    flag->autoSetSize = false;
    ASSERT_TRUE(Until([&] { return img->GetSprite() != nullptr; }));
    EXPECT_EQ(img->GetSprite()->GetName(), "button");

    lang->SetLangType(ELangType::ZH_CN);
    // Nothing is called on the image or its component after the language change, so the component
    // must react to it by itself. The null check guards the name lookup while a load is under way.
    ASSERT_TRUE(Until([&] { return img->GetSprite() && img->GetSprite()->GetName() == "panel"; })) << "refreshed by the change";

    // A key the table lacks: nothing at start; set as a new key, the setter gets two empty names.
    engine::Image* other = MakeImage("Other");
    other->GetGameObject()->AddComponent<Proj_ylm::MLangImage>()->key = "Missing";
    Frames(10);
    EXPECT_EQ(other->GetSprite(), nullptr);
    // Starting with an unknown key asks for no atlas at all, hence no failed load. SetKey does not
    // stop there: it passes the lookup's result on, and the load fails with one warning.
    EXPECT_EQ(capture->Count("图集[]加载失败"), 0);
    flag->SetKey("Missing");
    ASSERT_TRUE(Until([&] { return capture->Count("图集[]加载失败") == 1; }));
    EXPECT_EQ(img->GetSprite()->GetName(), "panel") << "the failed load leaves the image";
    LangModule::s_langLibrary = shipped;
}

// Each test runs twice, and the name's suffix tells the back end: Classic for false, Package for
// true.
INSTANTIATE_TEST_SUITE_P(BackEnds, UIExtensionSpritesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Package") : std::string("Classic"); });

} // namespace
} // namespace Arena
