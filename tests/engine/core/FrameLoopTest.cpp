// The engine below the player reaches the running player as the current frame loop, and the
// static facades read its state: from its construction to the end of its destruction, one at a
// time, and their defaults without one.
#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/routine/RoutineHost.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using engine::Application;
using engine::FrameLoop;
using engine::Player;
using engine::RoutineHost;
using engine::Screen;

// The size and path are picked apart from the defaults: width 720 against the 1080 the facades
// give without a player, so a facade that ignored the player would show up in the checks.
engine::PlayerSettings PhoneSettings() {
    engine::PlayerSettings settings;
    settings.platform = engine::RuntimePlatform::IPhonePlayer;
    settings.dataPath = "/data/app";
    settings.screen.width = 720;
    settings.screen.height = 1280;
    return settings;
}

/// What the facades answer at one moment.
struct Seen {
    // The starting values match no expected answer as a whole: a snapshot that was never taken has
    // width 0 and frames -1, and fails both the no-player checks and the running ones.
    bool playing = false;
    const FrameLoop* loop = nullptr;
    const RoutineHost* host = nullptr;
    std::string dataPath;
    int width = 0;
    int frames = -1;
};

// The braces fill Seen by position, so the order here must follow the order of its fields. The
// path lands in a string of its own and can be compared after the player is gone.
Seen Look() {
    return {Application::IsPlaying(), FrameLoop::Current(), RoutineHost::Current(), Application::DataPath(),
            Screen::Width(), engine::Time::FrameCount()};
}

/// With no player the facades read their defaults.
void ExpectNoPlayer(const Seen& seen) {
    EXPECT_FALSE(seen.playing);
    EXPECT_EQ(seen.loop, nullptr);
    EXPECT_EQ(seen.host, nullptr);
    EXPECT_EQ(seen.width, 1080);
    EXPECT_EQ(seen.frames, 0);
}

TEST(FrameLoopTest, ThePlayerIsCurrentFromItsConstructionToTheEndOfItsDestruction) {
    const Seen before = Look();
    ExpectNoPlayer(before);

    Seen running;
    Seen inTeardown;
    {
        Player player(PhoneSettings());
        // The hook runs while the player is being destroyed at the closing brace, so the snapshot
        // it fills is declared outside the block.
        player.AddTeardownHook([&inTeardown] { inTeardown = Look(); });
        player.Run(3);
        running = Look();
        EXPECT_EQ(running.loop, &player);
        EXPECT_EQ(running.host, &player);
        EXPECT_EQ(Player::Current(), &player);
        EXPECT_EQ(Application::Platform(), engine::RuntimePlatform::IPhonePlayer);
    }
    EXPECT_TRUE(running.playing);
    EXPECT_EQ(running.dataPath, "/data/app");
    EXPECT_EQ(running.width, 720);
    EXPECT_EQ(running.frames, 3);
    // The teardown hooks still see the player's state.
    EXPECT_TRUE(inTeardown.playing);
    EXPECT_EQ(inTeardown.dataPath, "/data/app");
    EXPECT_EQ(inTeardown.frames, 3);

    const Seen after = Look();
    ExpectNoPlayer(after);
    EXPECT_EQ(Player::Current(), nullptr);
}

TEST(FrameLoopTest, ASecondPlayerIsRefusedAndTheFirstStaysCurrent) {
    Player first(PhoneSettings());
    first.Run(2);
    std::unique_ptr<Player> second;
    try {
        engine::PlayerSettings other;
        other.dataPath = "/elsewhere";
        // The constructor throws before the assignment, so `second` stays null. If it did not
        // throw, FAIL would end the test at once.
        second = std::make_unique<Player>(other);
        FAIL() << "a second player was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "only one engine::Player may exist at a time");
    }
    // The refused player had its own path and the default size; reading "/data/app" and 720 shows
    // that none of it replaced the first player's state.
    const Seen seen = Look();
    EXPECT_EQ(seen.loop, &first);
    EXPECT_EQ(seen.dataPath, "/data/app");
    EXPECT_EQ(seen.width, 720);
    EXPECT_EQ(seen.frames, 2);
    EXPECT_TRUE(first.IsMainThread());
}

TEST(FrameLoopTest, PostsFromAnotherThreadRunInTheNextFrameAndAreDroppedWithoutALoop) {
    int ran = 0;
    // This post has no loop to go to. Were it kept for a later player, the Step below would run
    // both posts and `ran` would be 2 instead of 1.
    RoutineHost::PostToCurrent([&ran] { ++ran; });
    EXPECT_EQ(ran, 0);

    Player player;
    std::thread::id ranOn;
    std::thread worker([&] { FrameLoop::PostToCurrent([&] { ranOn = std::this_thread::get_id(); ++ran; }); });
    // Joining first means the post is queued before the frame begins. The posted function then
    // runs on this thread inside Step, so `ran` and `ranOn` need no lock.
    worker.join();
    EXPECT_EQ(ran, 0);
    player.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
