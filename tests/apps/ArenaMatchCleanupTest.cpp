// Matches one after another in the booted arena leave nothing behind: once the game is back in
// the hall, the scene holds the same objects with the same behaviours after every match, the
// sound effects of the match ("TempAudio") included.
#include "apps/arena/ArenaMatchRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/support/AudioManager.h"
#include "game/support/SoundEffect.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Arena {
namespace {

/// Objects of every loaded scene by name, and their behaviours.
struct Census {
    std::map<std::string, int> objects;
    int behaviours = 0;
    int Total() const {
        int n = 0;
        for (const auto& [name, count] : objects) n += count;
        return n;
    }
};

/// "name: before -> after" for every name whose count differs.
std::string Difference(const Census& a, const Census& b) {
    std::string out;
    std::map<std::string, std::pair<int, int>> all;
    for (const auto& [name, n] : a.objects) all[name].first = n;
    for (const auto& [name, n] : b.objects) all[name].second = n;
    for (const auto& [name, n] : all)
        if (n.first != n.second) out += name + ": " + std::to_string(n.first) + " -> " + std::to_string(n.second) + "\n";
    return out;
}

class ArenaMatchCleanupTest : public ArenaTest {
protected:
    static void Add(Census& c, engine::GameObject* go) {
        if (!go) return;
        ++c.objects[go->GetName()];
        c.behaviours += static_cast<int>(go->GetComponents<engine::Behaviour>().size());
    }
    static Census Take() {
        Census c;
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
            if (engine::Scene* scene = engine::SceneManager::GetSceneAt(i))
                for (engine::GameObject* go : scene->GetAllGameObjects()) Add(c, go);
        if (engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene())
            for (engine::GameObject* go : kept->GetAllGameObjects()) Add(c, go);
        return c;
    }
};

TEST_F(ArenaMatchCleanupTest, AMatchEndsWithTheSceneAsItFoundIt) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    ArenaMatchRunner::Seed(3);
    // One map for every level, so each match is set on the same ground.
    for (auto& [id, level] : Proj_ylm::ConfigMgr::I()->dicLevel) level->mapId = {1};
    // A short kill contest opens at the second match and ends soon after: its hall strip, board,
    // end screen and reward flight are behind the census, and its cool-down outlasts the test.
    Proj_ylm::OnlineDataConfig::I()->killRankOpen = 1;
    Proj_ylm::OnlineDataConfig::I()->killRankKillMax = 2;
    MatchRunOptions once;
    once.acceptRevive = false;
    // The guide and three brawls make what every later match reuses (screens, pools, the hero,
    // the pick-ups offered from the third finished match on, the contest's screens).
    for (int match = 1; match <= 4; ++match) ASSERT_EQ(ArenaMatchRunner::Run(*player, once), 0) << match;
    // The effects of the last moments (hits, kills, landings) run out within 2 s.
    player->Run(200);
    const Census settled = Take();
    for (int match = 5; match <= 7; ++match) {
        ASSERT_EQ(ArenaMatchRunner::Run(*player, once), 0) << match;
        player->Run(200);
        const Census now = Take();
        EXPECT_EQ(now.Total(), settled.Total()) << "after match " << match << ":\n" << Difference(settled, now);
        EXPECT_EQ(now.behaviours, settled.behaviours) << "after match " << match;
        // Every sound of a match is shorter than the 200 frames: none is left, sounding or not.
        EXPECT_EQ(now.objects.count("TempAudio"), 0u) << "after match " << match;
        EXPECT_TRUE(Audio::SoundEffect::All().empty()) << "after match " << match;
        ASSERT_NE(Audio::AudioManager::Instance(), nullptr);
        EXPECT_TRUE(Audio::AudioManager::Instance()->SoundFxPool().empty()) << "after match " << match;
    }
}

} // namespace
} // namespace Arena
