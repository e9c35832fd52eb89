/*
 * Checks how atlas requests reach connected listeners and how a subscription ends: by destroying
 * its connection, by disconnecting it, or after moving it. Listeners are held in static state
 * shared by the tests, so each test ends by checking that the count is back to zero.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include "engine/assets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::SpriteAtlas;
using engine::SpriteAtlasManager;

TEST(SpriteAtlasManager, ListenersAnswerRequestsWhileConnected) {
    SpriteAtlas atlas("Common");
    std::vector<std::string> tags;
    // Declared after the atlas and tags that its listener captures by reference, so it is
    // destroyed before them. The optional lets the test end the connection's life early.
    std::optional<SpriteAtlasManager::Connection> connection = SpriteAtlasManager::ConnectAtlasRequested(
        [&](const std::string& tag, const SpriteAtlasManager::AtlasCallback& answer) {
            tags.push_back(tag);
            answer(&atlas);
        });
    SpriteAtlas* got = nullptr;
    EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Common", [&](SpriteAtlas* a) { got = a; }));
    // The answer is read straight after the request, so the listener must have replied before
    // RequestAtlas returned.
    EXPECT_EQ(got, &atlas);
    EXPECT_EQ(tags, std::vector<std::string>{"Common"});

    connection.reset();  // destroying the connection ends the subscription
    EXPECT_EQ(SpriteAtlasManager::ListenerCount(), 0);
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Common", [](SpriteAtlas*) {}));
    EXPECT_EQ(tags.size(), 1u);
}

TEST(SpriteAtlasManager, ListenerDisconnectedDuringARaiseIsNotCalled) {
    int first = 0, second = 0;
    // Declared before the first listener, which captures it by reference, and connected after it,
    // so it is still waiting its turn when that listener disconnects it.
    SpriteAtlasManager::Connection b;
    SpriteAtlasManager::Connection a = SpriteAtlasManager::ConnectAtlasRequested(
        [&](const std::string&, const SpriteAtlasManager::AtlasCallback&) {
            ++first;
            b.Disconnect();
        });
    b = SpriteAtlasManager::ConnectAtlasRequested([&](const std::string&, const SpriteAtlasManager::AtlasCallback&) { ++second; });
    EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("X", {}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(b.IsConnected());

    // A moved connection keeps the subscription; the moved-from one holds none.
    SpriteAtlasManager::Connection moved = std::move(a);
    EXPECT_TRUE(moved.IsConnected());
    EXPECT_FALSE(a.IsConnected());
    moved.Disconnect();
    EXPECT_EQ(SpriteAtlasManager::ListenerCount(), 0);
}

} // namespace
