// The frame's passes visit only live (active and enabled) behaviours, in the order they were
// added, and follow changes made by the callbacks of the pass itself.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using enginetest::Journal;
using enginetest::Probe;
using enginetest::ProbeHooks;

/// Updates of three probes a, b, c (added in that order) in the frame where a's Update applies
/// `change` to them, and in the next frame.
struct MidPassCase {
    const char* name;
    std::function<void(std::vector<Probe*>&)> before;  ///< before the frame, after all started
    std::function<void(std::vector<Probe*>&)> change;  ///< run by a's Update in that frame
    Journal thisFrame;
    Journal nextFrame;
};

class MidPass : public ::testing::TestWithParam<MidPassCase> {};

TEST_P(MidPass, TheUpdatePassFollowsChangesAheadOfIt) {
    const auto& c = GetParam();
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    std::vector<Probe*> probes;
    bool armed = false;
    for (const char* tag : {"a", "b", "c"}) {
        ProbeHooks hooks;
        if (std::string(tag) == "a")
            hooks.update = [&](engine::Behaviour&) {
                if (armed) {
                    armed = false;
                    c.change(probes);
                }
            };
        probes.push_back(GameObject::Create(tag)->AddComponent<Probe>(&journal, tag, hooks));
    }
    player.Step();
    if (c.before) c.before(probes);
    journal.clear();

    armed = true;
    player.Step();
    Journal updates;
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, c.thisFrame);

    journal.clear();
    player.Step();
    updates.clear();
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, c.nextFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Player, MidPass,
    ::testing::Values(
        MidPassCase{"NothingChanges", {}, [](auto&) {}, {"a.Update", "b.Update", "c.Update"}, {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterOneEnabled",
                    [](auto& p) { p[2]->SetEnabled(false); },
                    [](auto& p) { p[2]->SetEnabled(true); },
                    {"a.Update", "b.Update", "c.Update"},
                    {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterObjectActivated",
                    [](auto& p) { p[1]->GetGameObject()->SetActive(false); },
                    [](auto& p) { p[1]->GetGameObject()->SetActive(true); },
                    {"a.Update", "b.Update", "c.Update"},
                    {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterOneDisabled", {}, [](auto& p) { p[1]->SetEnabled(false); }, {"a.Update", "c.Update"}, {"a.Update", "c.Update"}},
        MidPassCase{"LaterOneDestroyedAtOnce",
                    {},
                    [](auto& p) { engine::Object::DestroyImmediate(p[2]->GetGameObject()); },
                    {"a.Update", "b.Update"},
                    {"a.Update", "b.Update"}},
        MidPassCase{"ItselfDisabledThenOthersGoOn", {}, [](auto& p) { p[0]->SetEnabled(false); }, {"a.Update", "b.Update", "c.Update"},
                    {"b.Update", "c.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Player, ABehaviourEnabledAgainTakesItsFirstPlaceInTheOrder) {
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    auto* a = GameObject::Create("a")->AddComponent<Probe>(&journal, "a");
    GameObject::Create("b")->AddComponent<Probe>(&journal, "b");
    auto* c = GameObject::Create("c")->AddComponent<Probe>(&journal, "c");
    player.Step();
    a->SetEnabled(false);
    c->GetGameObject()->SetActive(false);
    player.Step();
    c->GetGameObject()->SetActive(true);  // back first: still updated after b
    a->SetEnabled(true);
    journal.clear();
    player.Step();
    Journal updates;
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST(Player, OnlyActiveAndEnabledBehavioursAreLive) {
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    auto* parent = GameObject::Create("Parent");
    std::vector<Probe*> probes;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("Child");
        go->GetTransform()->SetParent(parent->GetTransform());
        probes.push_back(go->AddComponent<Probe>(nullptr, "p"));
    }
    player.Step();
    EXPECT_EQ(player.LiveBehaviourCount(), 4);

    probes[0]->SetEnabled(false);
    probes[1]->GetGameObject()->SetActive(false);
    engine::Object::Destroy(probes[2]->GetGameObject());
    player.Step();
    EXPECT_EQ(player.LiveBehaviourCount(), 1);
    EXPECT_EQ(player.BehaviourCount(), 3);

    parent->SetActive(false);  // takes the last one with it
    EXPECT_EQ(player.LiveBehaviourCount(), 0);
    const int updates = probes[3]->updates;
    player.Run(3);
    EXPECT_EQ(probes[3]->updates, updates);

    parent->SetActive(true);
    probes[0]->SetEnabled(true);
    probes[1]->GetGameObject()->SetActive(true);
    EXPECT_EQ(player.LiveBehaviourCount(), 3);
    player.Step();
    EXPECT_EQ(probes[3]->updates, updates + 1);
}

} // namespace
