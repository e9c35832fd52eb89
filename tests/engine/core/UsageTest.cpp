// A short tour of the engine: a player, a scene object with a behaviour, frames and a routine.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Blinker : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void Start() override { StartRoutine(Blink()); }
    void Update() override { log->push_back("update " + std::to_string(engine::Time::FrameCount())); }

private:
    engine::Routine Blink() {
        log->push_back("blink on");
        co_await engine::WaitForSeconds(0.05f);
        log->push_back("blink off at frame " + std::to_string(engine::Time::FrameCount()));
    }
};

} // namespace

TEST(EngineUsage, BehaviourAndRoutineRunInFrameOrder) {
    engine::Player player(engine::PlayerSettings{.frameSeconds = 0.02f});
    std::vector<std::string> log;
    auto* go = engine::GameObject::Create("Lamp");
    go->AddComponent<Blinker>()->log = &log;

    player.Run(4);

    // Start runs in frame 1 (t = 0.02 s) before the first update; the wait ends at t >= 0.07 s,
    // which frame 4 reaches, after that frame's update.
    std::vector<std::string> expected{"blink on", "update 1", "update 2", "update 3", "update 4", "blink off at frame 4"};
    EXPECT_EQ(log, expected);
}

TEST(EngineUsage, HandleReadsEmptyAfterEndOfFrameDestruction) {
    engine::Player player;
    auto* go = engine::GameObject::Create("Temp");
    engine::Ref<engine::GameObject> ref(go);
    engine::Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    player.Step();
    EXPECT_FALSE(ref);
}
