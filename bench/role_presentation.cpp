// Role presentation costs: the animation phase of 100 roles on a four-layer controller whose
// parameters change every frame (items are roles), and one frame of the camera manager's late
// step (touch input, orbit rig, head tracking) with the brain that follows it.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/OrbitCameraCtrl.h"
#include "platform/camerarig/CameraBrain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

/// A controller shaped like the roles' one: base states chosen by "state", then skill, guard
/// and attack layers chosen by their own parameters, every transition from any state.
AnimatorController* RoleController() {
    auto c = std::make_unique<AnimatorController>("bench.controller");
    const char* base[] = {"idle", "jump_01", "run", "fall", "dead", "jump_02", "dance"};
    // Clips are looked up by these names from the states below, so each clip name a state uses
    // must be in this list. "empty" is the clip for layers that are switched off.
    for (const char* name : {"idle", "jump_01", "run", "fall", "dead", "jump_02", "dance_01", "skill", "prepare", "attack", "empty"})
        c->animationClips.emplace_back(Asset::Adopt(std::make_unique<AnimationClip>(name, 0.6f)));
    for (const char* p : {"state", "skillState", "attackState", "fall"}) c->parameters.push_back({p, AnimatorControllerParameterType::Int});
    AnimatorControllerLayer layer0{"Base Layer", "idle", {}, {}};
    for (int i = 0; i < 7; ++i) {
        // The index is the value of "state" that selects the entry. 4 gives "dead" and 6 gives
        // "dance"; both carry the tag "IgnoreHeadTrack", and "dance" plays the clip "dance_01", as
        // no clip has the state's own name.
        layer0.states.push_back({base[i], i == 4 || i == 6 ? "IgnoreHeadTrack" : "", i == 6 ? "dance_01" : base[i], 1.0f});
        // Conditions test for equality with distinct values, so at most one of the seven
        // transitions matches at a time.
        layer0.transitions.push_back({"*", base[i], {{"state", AnimatorConditionMode::Equals, static_cast<float>(i)}}, 0.1f});
    }
    c->layers.push_back(layer0);
    // Guard and Attack listen to the same parameter: 1 turns on Guard, 2 turns on Attack, and 0
    // leaves both at "none". They can therefore never both be selected.
    const char* layers[][3] = {{"Skill", "skill", "skillState"}, {"Guard", "prepare", "attackState"}, {"Attack", "attack", "attackState"}};
    for (int l = 0; l < 3; ++l) {
        AnimatorControllerLayer layer{layers[l][0], "none", {{"none", "", "empty", 1.0f}, {layers[l][1], "", layers[l][1], 1.0f}}, {}};
        float on = l == 2 ? 2.0f : 1.0f;
        layer.transitions.push_back({"*", layers[l][1], {{layers[l][2], AnimatorConditionMode::Equals, on}}, 0.05f});
        // The exact opposite of the condition above, so one of the two transitions matches for any
        // value and the layer always has a way back to "none".
        layer.transitions.push_back({"*", "none", {{layers[l][2], AnimatorConditionMode::NotEqual, on}}, 0.05f});
        c->layers.push_back(layer);
    }
    // Ownership passes to the asset system; the caller gets a plain pointer that it must not
    // delete.
    return Asset::Adopt(std::move(c));
}

void BM_AnimatorEvaluate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Player player;
    AnimatorController* controller = RoleController();
    std::vector<Animator*> roles;
    for (int i = 0; i < count; ++i) {
        GameObject* role = GameObject::Create("Role");
        // The bones are children named after the parts that are asked for below.
        for (const char* bone : {"Head", "LeftHand", "RightHand"}) GameObject::Create(bone)->GetTransform()->SetParent(role->GetTransform());
        auto* animator = role->AddComponent<Animator>();
        // Each role gets an override controller of its own over the one shared base controller.
        animator->SetOverrideController(std::make_shared<AnimatorOverrideController>(controller));
        // Asked for before the timed loop, so that a first lookup does not count towards the
        // measured frames.
        animator->GetBoneTransform(HumanBodyBones::Head);
        animator->GetBoneTransform(HumanBodyBones::LeftHand);
        animator->GetBoneTransform(HumanBodyBones::RightHand);
        roles.push_back(animator);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < roles.size(); ++i) {
            // The index shifts each role, so neighbours are in different states, and the values
            // move on every 10 and every 7 frames. At frame 25, role 6 gets state (2 + 6) % 7 = 1,
            // "jump_01", and attackState (3 + 6) % 3 = 0, no guard or attack.
            roles[i]->SetInteger("state", static_cast<int>((frame / 10 + i) % 7));
            roles[i]->SetInteger("attackState", static_cast<int>((frame / 7 + i) % 3));
        }
        // Calls the animation phase directly instead of stepping the player, so the rest of a
        // frame stays out of the figure. Setting the parameters is included.
        AnimationSystem::Evaluate(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorEvaluate)->Arg(100)->Unit(benchmark::kMicrosecond);

/// A finger resting on the screen every frame, which keeps the input controller in its drag step.
class RestingFinger : public InputSource {
public:
    InputFrame Poll(int) override {
        InputFrame frame;
        // Finger 0 stays at one point with no movement, and no frame ever reports the touch as
        // beginning. The press is given by the PointerDown call in the benchmark.
        frame.touches = {{0, {500, 500}, {}, TouchPhase::Stationary}};
        return frame;
    }
};

void BM_CameraLateStep(benchmark::State& state) {
    Player player;
    player.SetInputSource(std::make_shared<RestingFinger>());
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag(Camera::MainCameraTag);
    main->AddComponent<Camera>();
    // With no blend time the change to the player camera is a cut, so no blend runs into the
    // measured frames.
    main->AddComponent<platform::camerarig::CameraBrain>()->defaultBlendTime = 0.0f;
    GameObject* vs = GameObject::Create("vs");
    GameObject* menu = GameObject::Create("MenuCamera");
    menu->GetTransform()->SetParent(vs->GetTransform());
    menu->AddComponent<platform::camerarig::VirtualCamera>();
    GameObject* rig = GameObject::Create("PlayerCamera");
    rig->GetTransform()->SetParent(vs->GetTransform());
    Transform* parent = rig->GetTransform();
    // Each object becomes the parent of the next, giving
    // PlayerCamera/UpAndDown/ZoomContainer/CameraContainer/CameraAgent. The chain is complete
    // before the orbit controller is added to the rig.
    for (const char* name : {"UpAndDown", "ZoomContainer", "CameraContainer", "CameraAgent"}) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform()->SetParent(parent, false);
        parent = child->GetTransform();
    }
    rig->AddComponent<Proj_ylm::OrbitCameraCtrl>();
    auto* head = rig->AddComponent<Proj_ylm::CameraHeadTrack>();
    GameObject* hero = GameObject::Create("Hero");
    GameObject::Create("Head")->GetTransform()->SetParent(hero->GetTransform());
    hero->AddComponent<Animator>();
    auto* cameras = GameObject::Create("CameraCtrl")->AddComponent<Proj_ylm::CameraCtrl>();
    cameras->OnInit();
    cameras->Initialize();
    cameras->ChangeCamera(Proj_ylm::CameraType::Player, hero->GetTransform(), false);
    cameras->PointerDown();
    // Comes after the hero has its "Head" child and its animator, and after the camera has been
    // pointed at the hero.
    head->Initialize(hero);
    // One step outside the timing takes the work that only a first frame has.
    player.Step();
    // A whole player frame is timed, so the figure covers the late step together with everything
    // else this small scene does in a frame.
    for (auto _ : state) player.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CameraLateStep)->Unit(benchmark::kMicrosecond);

} // namespace
