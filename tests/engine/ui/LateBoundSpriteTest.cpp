// An image whose content names its sprite late, by atlas tag and sprite name: its binding asks
// for the atlas through the atlas-request event when it starts and takes the sprite from the answer.
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LateBoundSprite.h"
#include "tests/engine/core/EngineTestSupport.h"
#include "tests/engine/ui/UITestSupport.h"

namespace enginetest {
namespace {

// Keeps one atlas with one sprite, "star", for the tests to answer requests with. The members are
// declared in the order they depend on each other: the sprite points at the page, and the atlas is
// given the sprite.
class LateBoundSpriteTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The base SetUp has to run first, because MakeImage hangs its objects under the canvas
        // built there.
        atlas.AddSprite(&star);
    }
    // Builds Canvas/Panel/Icon, the path the log messages quote. The tag and sprite name can be
    // set after AddComponent because the binding reads them only when it starts, on the next
    // player step.
    engine::Image* MakeImage(const std::string& tag, const std::string& sprite) {
        engine::GameObject* go = MakeUI("Icon", MakeUI("Panel"));
        auto* image = go->AddComponent<engine::Image>();
        auto* binding = go->AddComponent<engine::LateBoundSprite>();
        binding->atlasTag = tag;
        binding->spriteName = sprite;
        return image;
    }
    engine::Texture2D page{"page", 4, 4};
    engine::Sprite star{"star", &page, engine::Rect(0, 0, 2, 2)};
    engine::SpriteAtlas atlas{"Icons"};
};

TEST_F(LateBoundSpriteTest, TheAnswerGivesTheImageItsSprite) {
    std::vector<std::string> asked;
    engine::SpriteAtlasManager::AtlasCallback later;
    // Declared after the two locals its handler writes to, so it is destroyed before them.
    auto connection = engine::SpriteAtlasManager::ConnectAtlasRequested(
        [&](const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& cb) {
            asked.push_back(tag);
            later = cb;
        });
    engine::Image* image = MakeImage("Icons", "star");
    EXPECT_TRUE(asked.empty());  // asked when it starts
    player->Step();
    // An ASSERT, since without a request `later` would still be unset when it is called below.
    ASSERT_EQ(asked, std::vector<std::string>{"Icons"});
    EXPECT_EQ(image->GetSprite(), nullptr);
    later(&atlas);  // answered later, as a reload does
    EXPECT_EQ(image->GetSprite(), &star);
}

TEST_F(LateBoundSpriteTest, AMissingAtlasOrSpriteOrNoListenerIsLoggedWithTheImagesPath) {
    // Each row breaks the chain one link further on: no listener, a listener that answers null,
    // then a real atlas that lacks the sprite. `answerAtlas` has no effect when `listen` is false.
    const struct {
        const char* sprite;
        bool listen;
        bool answerAtlas;
        const char* logged;
    } cases[] = {
        {"star", false, false, "Image 'Canvas/Panel/Icon' names the atlas 'Icons', but nothing answers atlas requests"},
        {"star", true, false, "Image 'Canvas/Panel/Icon': the atlas 'Icons' is in no bundle or did not load"},
        {"moon", true, true, "Image 'Canvas/Panel/Icon': the atlas 'Icons' has no sprite 'moon'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture logs;
        engine::SpriteAtlasManager::Connection connection;
        if (c.listen)
            connection = engine::SpriteAtlasManager::ConnectAtlasRequested(
                [&](const std::string&, const engine::SpriteAtlasManager::AtlasCallback& cb) { cb(c.answerAtlas ? &atlas : nullptr); });
        engine::Image* image = MakeImage("Icons", c.sprite);
        player->Step();
        EXPECT_EQ(image->GetSprite(), nullptr);
        EXPECT_TRUE(logs.Contains(engine::LogType::Error, c.logged));
        // Destroys the Panel with the Icon under it, and steps once more so that the next case
        // starts without them.
        engine::Object::Destroy(image->GetTransform()->GetParent()->GetGameObject());
        player->Step();
    }
}

// Both images are started by the same step and share one counter. The first has a sprite name but
// an empty tag; the second has a complete binding, but its sprite is set before that step.
TEST_F(LateBoundSpriteTest, AnImageWithASpriteOrWithoutATagAsksNothing) {
    int asked = 0;
    auto connection = engine::SpriteAtlasManager::ConnectAtlasRequested(
        [&](const std::string&, const engine::SpriteAtlasManager::AtlasCallback&) { ++asked; });
    MakeImage("", "star");
    engine::Image* given = MakeImage("Icons", "star");
    given->SetSprite(&star);
    player->Step();
    EXPECT_EQ(asked, 0);
}

} // namespace
} // namespace enginetest
