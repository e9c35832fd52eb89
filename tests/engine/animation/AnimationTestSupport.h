/*
 * Builds an animator controller and its three clips in memory, so that the animation tests need no
 * asset files. The constructor makes the clips first, describes layers, states and transitions
 * that refer to them by name, and hands everything over to the engine as assets. The destructor
 * destroys those four assets again, so a TestController has to outlive whatever plays them. Tests
 * reach into the lists by position as well as by name, which makes the order of states and
 * transitions part of the contract.
 */
#pragma once
// A small controller for the animation tests: layer "Base" with idle, run (state == 2) and
// "attack" tagged "Strike" (trigger "hit", back to idle after its clip), and layer "Arms".
#include "engine/assets/Asset.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/AnimatorController.h"

#include <memory>

namespace animtest {

struct TestController {
    engine::AnimatorController* controller = nullptr;
    engine::AnimationClip* idle = nullptr;
    engine::AnimationClip* run = nullptr;
    engine::AnimationClip* attack = nullptr;

    TestController() {
        using namespace engine;
        idle = Asset::Adopt(std::make_unique<AnimationClip>("idle", 2.0f));
        run = Asset::Adopt(std::make_unique<AnimationClip>("run", 1.0f));
        attack = Asset::Adopt(std::make_unique<AnimationClip>("attack", 0.5f));
        auto c = std::make_unique<AnimatorController>("test.controller");
        c->animationClips = {idle, run, attack};
        c->parameters = {{"state", AnimatorControllerParameterType::Int, 0.0f, false},
                         {"hit", AnimatorControllerParameterType::Trigger, 0.0f, false}};
        // The positions are used by the tests: states[1] is run and states[2] is attack.
        AnimatorControllerLayer base{"Base", "idle",
                                     {{"idle", "", "idle", 1.0f}, {"run", "", "run", 1.0f}, {"attack", "Strike", "attack", 1.0f}},
                                     {}};
        // Equals 2 with duration 0 switches within one frame, without a blend.
        base.transitions.push_back({"idle", "run", {{"state", AnimatorConditionMode::Equals, 2.0f}}, 0.0f, false, 1.0f});
        // The one transition with a duration: the way back to idle blends for 0.25 s.
        base.transitions.push_back({"run", "idle", {{"state", AnimatorConditionMode::NotEqual, 2.0f}}, 0.25f, false, 1.0f});
        // "*" stands for any state, so the trigger leads to attack from idle and run alike.
        base.transitions.push_back({"*", "attack", {{"hit", AnimatorConditionMode::If, 0.0f}}, 0.0f, false, 1.0f});
        // With no conditions, the exit time alone decides: 1.0 means one full pass of the 0.5 s
        // clip. Tests insert in front of this entry, counting on it being last.
        base.transitions.push_back({"attack", "idle", {}, 0.0f, true, 1.0f});
        // A layer with no default state, whose single state has no clip.
        AnimatorControllerLayer arms{"Arms", "", {{"rest", "", "", 1.0f}}, {}};
        c->layers = {base, arms};
        controller = Asset::Adopt(std::move(c));
    }
    // The controller goes before the clips it lists.
    ~TestController() {
        for (engine::Object* o : {static_cast<engine::Object*>(controller), static_cast<engine::Object*>(idle),
                                  static_cast<engine::Object*>(run), static_cast<engine::Object*>(attack)})
            engine::Object::DestroyImmediate(o);
    }
    // A copy would destroy the same four assets a second time.
    TestController(const TestController&) = delete;
    TestController& operator=(const TestController&) = delete;
};

} // namespace animtest
