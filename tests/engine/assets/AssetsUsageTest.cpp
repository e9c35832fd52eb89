// Usage: pack assets into a bundle file, open it from a routine and use what it holds.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Packs one text into a bundle file and reads it back through a routine attached to a game object.
// The test sets the path, starts Load and then runs the player until the finished flag is set.
// Load waits first for the bundle and then for the asset, copies the text into greeting and
// unloads the bundle, so the test reads plain members and not an asset that is gone.
class Loader : public Behaviour {
public:
    std::string path;
    std::string greeting;
    bool finished = false;

    Routine Load() {
        auto request = AssetBundle::LoadFromFileAsync(path);
        co_await *request;
        // A failed open skips the block but still reaches the finished flag, so the test fails on
        // the greeting instead of waiting in vain.
        if (auto bundle = request->GetAssetBundle()) {
            auto assetRequest = bundle->LoadAssetAsync("greeting", AssetKind::Text);
            co_await *assetRequest;
            // The string is copied here because Unload(true) below destroys the asset that holds
            // it.
            if (auto* text = assetRequest->GetAssetAs<TextAsset>()) greeting = text->GetText();
            bundle->Unload(true);
        }
        finished = true;
    }
};

TEST(AssetsUsage, PackThenLoadFromARoutine) {
    Player player;
    assettest::ScratchFolder folder;

    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddAsset(TextAsset("greeting", "hello from a bundle")));
    ASSERT_TRUE(writer.WriteToFile(folder.File("texts.bundle")));

    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->path = folder.File("texts.bundle");
    // The path must be set before this, since Load reads it when the routine runs.
    loader->StartRoutine(loader->Load());

    ASSERT_TRUE(player.RunUntil([&] { return loader->finished; }, 10));
    EXPECT_EQ(loader->greeting, "hello from a bundle");
}

} // namespace
