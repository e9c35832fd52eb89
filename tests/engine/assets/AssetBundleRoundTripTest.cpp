// Every asset kind written with AssetBundleWriter and read back from files at offsets and memory.
#include "engine/assets/AnimationClip.h"
#include "engine/assets/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/player/Player.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;

/// One of each kind, kept alive while the writer encodes them.
struct Sample {
    std::unique_ptr<Texture2D> texture = std::make_unique<Texture2D>("hero_tex", 3, 2);
    // Members are destroyed in reverse order, so the sprites go before the texture they point at,
    // and the atlas and controller go before the sprites and clips handed to them.
    std::unique_ptr<Sprite> sprite;
    std::unique_ptr<Sprite> atlasA, atlasB;
    std::unique_ptr<SpriteAtlas> atlas = std::make_unique<SpriteAtlas>("ui_atlas");
    std::unique_ptr<AnimationClip> run = std::make_unique<AnimationClip>("run", 0.75f);
    std::unique_ptr<AnimationClip> jump = std::make_unique<AnimationClip>("jump", 1.5f);
    std::unique_ptr<AnimatorController> controller = std::make_unique<AnimatorController>("hero_ctrl");

    // Fills in the members, adds the fourteen assets to a writer and returns the bundle bytes.
    // Call it once per Sample: a second call would replace atlasA and atlasB, freeing sprites the
    // atlas was already given.
    std::vector<std::uint8_t> Write() {
        // Gives neighbouring bytes different values, so shifted or swapped pixel data would show
        // in the comparison. The cast keeps the low eight bits: index 23 gives 253, and index 24
        // would give 264 - 256 = 8.
        for (std::size_t i = 0; i < texture->GetPixelData().size(); ++i)
            texture->GetPixelData()[i] = static_cast<std::uint8_t>(i * 11);
        // The rect touches the right edge of the texture: x 1 plus width 2 is its full width of 3.
        // The pivot differs in x and y so that a swap would be noticed.
        sprite = std::make_unique<Sprite>("hero", texture.get(), Rect{1, 0, 2, 2}, Vector2{0.25f, 0.0f});
        atlasA = std::make_unique<Sprite>("ok", texture.get(), Rect{0, 0, 1, 1});
        atlasB = std::make_unique<Sprite>("cancel", texture.get(), Rect{1, 1, 2, 1}, Vector2{1, 1});
        // The two atlas sprites are not passed to the writer themselves, so reading them back
        // shows that the atlas carries its sprites with it.
        atlas->AddSprite(atlasA.get());
        atlas->AddSprite(atlasB.get());
        jump->loop = true;
        controller->animationClips = {run.get(), jump.get()};

        // Holds two-byte UTF-8 letters and a line break, so a length counted in characters instead
        // of bytes would cut the text short.
        TextAsset text("greeting", "héllo\nwörld");
        Material mat("hero_mat", "Sprites/Default");
        mat.SetFloat("_Glow", 0.5f);
        mat.SetColor("_Color", {1, 0.5f, 0.25f, 1});
        mat.SetVector("_Offset", {1, 2, 3, 4});
        Font font("body");
        font.familyName = "Sans";
        font.fontSize = 24;
        font.lineHeight = 30;
        font.characters = "abc€";
        AudioClip clip("beep");
        // The length is a stored value, not one worked out from the samples: 4 samples over 2
        // channels at 8000 Hz would last just 0.00025 seconds.
        clip.length = 0.5f;
        clip.channels = 2;
        clip.frequency = 8000;
        clip.samples = {0.0f, 0.5f, -0.5f, 1.0f};
        // A clip with a length but no samples covers the empty sample array.
        AudioClip silent("silent");
        silent.length = 2.0f;
        auto tmpl = GameObjectTemplate::FromJson(
            "enemy", R"({"name":"Enemy","layer":3,"tag":"Foe","children":[{"name":"Gun","active":false}]})");
        auto scene = SceneAsset::FromJson("level1", R"([{"name":"Sun"},{"name":"Floor","position":[0,-1,0]}])");
        AssetBundleManifest manifest;
        manifest.AddBundle("base");
        manifest.AddBundle("level1", {"base"});

        AssetBundleWriter writer;
        // Goes through const Asset pointers so that one loop can add assets of different kinds.
        // Those referred to come before those that refer to them: the texture before the sprites,
        // the clips before the controller.
        for (const Asset* a : std::initializer_list<const Asset*>{&text, texture.get(), sprite.get(), atlas.get(), &mat, &font, &clip,
                                                                &silent, run.get(), jump.get(), controller.get(), tmpl.get(),
                                                                scene.get(), &manifest})
            EXPECT_TRUE(writer.AddAsset(*a)) << a->GetName();
        return writer.ToBytes();
    }
};

// Where the bundle bytes are read from. The offset of 512 catches a reader that takes positions
// from the start of the file instead of the start of the bundle.
enum class Source { FileAtStart, FileAt512, Memory };

// Runs a test body once per Source. Tests call Open with the bytes and need not know which source
// is in use.
class AssetBundleRoundTrip : public ::testing::TestWithParam<Source> {
protected:
    Player player;
    assettest::ScratchFolder folder;

    // Puts the bytes where the current Source wants them and loads them from there. In the file
    // cases WriteAt also appends its default 7 filler bytes, so the loader must not take the end
    // of the file for the end of the bundle.
    std::shared_ptr<AssetBundle> Open(const std::vector<std::uint8_t>& bytes) {
        switch (GetParam()) {
        case Source::FileAtStart: return AssetBundle::LoadFromFile(folder.WriteAt("b.bundle", bytes, 0), 0);
        // The offset is given twice, to the writing and to the loading call, and both must agree
        // or the loader would start inside the filler.
        case Source::FileAt512: return AssetBundle::LoadFromFile(folder.WriteAt("b.bundle", bytes, 512), 512);
        case Source::Memory: return AssetBundle::LoadFromMemory(bytes);
        }
        // Reached just when a Source has no case above; the null then fails the caller's ASSERT_NE
        // instead of running on without a bundle.
        return nullptr;
    }
};

TEST_P(AssetBundleRoundTrip, EveryKindReadsBackAsWritten) {
    Sample sample;
    auto bundle = Open(sample.Write());
    ASSERT_NE(bundle, nullptr);

    auto names = bundle->GetAllAssetNames();
    // One name per asset passed to the writer. The sprites "ok" and "cancel" are not counted, as
    // they exist only inside the atlas.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_TRUE(bundle->Contains("hero_ctrl"));

    auto* text = bundle->LoadAsset<TextAsset>("greeting");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "héllo\nwörld");

    auto* tex = bundle->LoadAsset<Texture2D>("hero_tex");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetWidth(), 3);
    EXPECT_EQ(tex->GetHeight(), 2);
    // The sample must still be alive here, as its texture holds the expected pixels.
    EXPECT_EQ(tex->GetPixelData(), sample.texture->GetPixelData());

    auto* sprite = bundle->LoadAsset<Sprite>("hero");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture(), tex);  // resolved to the bundle's own texture, loaded once
    EXPECT_EQ(sprite->GetRect().x, 1);
    EXPECT_EQ(sprite->GetRect().width, 2);
    EXPECT_EQ(sprite->GetPivot().x, 0.25f);

    auto* atlas = bundle->LoadAsset<SpriteAtlas>("ui_atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSpriteCount(), 2);
    ASSERT_NE(atlas->GetSprite("cancel"), nullptr);
    EXPECT_EQ(atlas->GetSprite("cancel")->GetRect().y, 1);
    EXPECT_EQ(atlas->GetSprite("cancel")->GetPivot().y, 1);
    // Sprites inside the atlas resolve to the same texture object as the separate sprite, so the
    // shared page is not loaded twice.
    EXPECT_EQ(atlas->GetSprite("cancel")->GetTexture(), tex);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    auto* mat = bundle->LoadAsset<Material>("hero_mat");
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->GetShaderName(), "Sprites/Default");
    // Exact comparison works because 0.5, like the other fractions in the sample, has an exact
    // binary form and survives storage as a float unchanged.
    EXPECT_EQ(mat->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(mat->GetColor("_Color").g, 0.5f);
    EXPECT_EQ(mat->GetVector("_Offset").w, 4.0f);
    EXPECT_FALSE(mat->HasProperty("_Missing"));

    auto* font = bundle->LoadAsset<Font>("body");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName, "Sans");
    EXPECT_EQ(font->fontSize, 24);
    EXPECT_EQ(font->lineHeight, 30);
    EXPECT_EQ(font->characters, "abc€");

    auto* clip = bundle->LoadAsset<AudioClip>("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length, 0.5f);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_EQ(clip->samples, (std::vector<float>{0.0f, 0.5f, -0.5f, 1.0f}));
    auto* silent = bundle->LoadAsset<AudioClip>("silent");
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->samples.empty());
    EXPECT_EQ(silent->length, 2.0f);

    auto* ctrl = bundle->LoadAsset<AnimatorController>("hero_ctrl");
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->animationClips.size(), 2u);
    EXPECT_EQ(ctrl->animationClips[0]->GetName(), "run");
    EXPECT_EQ(ctrl->animationClips[0]->length, 0.75f);
    EXPECT_TRUE(ctrl->animationClips[1]->loop);
    // The controller's reference and a load by name must give the same object; a second copy of
    // the clip would have equal values but fail here.
    EXPECT_EQ(ctrl->animationClips[1].Get(), bundle->LoadAsset<AnimationClip>("jump"));

    auto* tmpl = bundle->LoadAsset<GameObjectTemplate>("enemy");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->GetRoot().name, "Enemy");
    EXPECT_EQ(tmpl->GetRoot().layer, 3);
    ASSERT_EQ(tmpl->GetRoot().children.size(), 1u);
    EXPECT_FALSE(tmpl->GetRoot().children[0].active);

    auto* scene = bundle->LoadAsset<SceneAsset>("level1");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetRoots().size(), 2u);
    EXPECT_EQ(scene->GetRoots()[1].localPosition.y, -1.0f);

    // The manifest was created without a name, and is found under its type's name.
    auto* manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetDirectDependencies("level1"), std::vector<std::string>{"base"});

    // Destroys the loaded assets along with the bundle, so the raw pointers taken above must not
    // be used after this.
    bundle->Unload(true);
}

TEST_P(AssetBundleRoundTrip, RepeatedLoadsAnswerTheSameAssetAndWrongKindsAreRefused) {
    // Starts capturing before the loads, since the refusals below are checked through their log
    // messages as well as their null results.
    enginetest::LogCapture logs;
    Sample sample;
    auto bundle = Open(sample.Write());
    ASSERT_NE(bundle, nullptr);

    auto* first = bundle->LoadAsset<TextAsset>("greeting");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("greeting"), first);
    // The name exists, but its asset is of another kind. The result is null with an error naming
    // both kinds, not a cast to the wrong type.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("greeting"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "is a Text, not a Texture2D"));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("nothing"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "'nothing'"));
    bundle->Unload(true);
}

// Checks name lookup in a bundle with many similar names, where an index that sorted or hashed
// wrongly could answer with a neighbour's asset.
TEST(AssetBundleIndex, EveryEntryOfALargeBundleLoadsByItsOwnName) {
    Player player;
    enginetest::LogCapture logs;
    AssetBundleWriter writer;
    constexpr int kCount = 5000;
    // The text is seven times the index, so an asset found under the wrong name gives itself away:
    // "t2500" must hold "17500".
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(writer.AddAsset(TextAsset("t" + std::to_string(i), std::to_string(i * 7))));
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    // Takes the first two entries, a middle one and the last, the places where an off-by-one in a
    // search would show.
    for (int i : {0, 1, 2500, kCount - 1}) {
        auto* text = bundle->LoadAsset<TextAsset>("t" + std::to_string(i));
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->GetText(), std::to_string(i * 7));
        EXPECT_TRUE(bundle->Contains("t" + std::to_string(i)));
    }
    // "t5000" is one past the last name, and "t" is a prefix of them all, so neither a near miss
    // nor a partial match may count as a hit.
    EXPECT_FALSE(bundle->Contains("t" + std::to_string(kCount)));
    EXPECT_FALSE(bundle->Contains("t"));
    bundle->Unload(true);
    EXPECT_FALSE(bundle->Contains("t0")) << "an unloaded bundle lists nothing";
}

// Two test bodies over three sources make six tests. The lambda replaces the default numeric
// suffixes with readable names; GoogleTest needs these to be unique and free of characters such as
// spaces and slashes.
INSTANTIATE_TEST_SUITE_P(Sources, AssetBundleRoundTrip,
                         ::testing::Values(Source::FileAtStart, Source::FileAt512, Source::Memory),
                         [](const auto& info) {
                             switch (info.param) {
                             case Source::FileAtStart: return std::string("FileAtOffset0");
                             case Source::FileAt512: return std::string("FileAtOffset512");
                             case Source::Memory: return std::string("Memory");
                             }
                             return std::string("Unknown");
                         });

} // namespace
