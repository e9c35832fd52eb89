#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;
void RegisterAnimationTypes();

/// Plays a controller's layers of states on its object. Parameters choose transitions; each
/// layer tracks its current state and time; override controllers swap the clips of the states.
/// The animation phase of the frame advances it and writes the pose: the humanoid bones go
/// back to their rest rotation, so code after the phase (LateUpdate) turns them on top of it.
///
/// Clip events are sent as messages to the object's components once the frame's states have
/// advanced, for the clips of current states and of states being blended into.
///
/// Changing to another controller resets parameters and states to their defaults; assigning
/// the same controller again (an override over it included) keeps them.
class Animator : public Behaviour, public AnimationSystem::Client {
    ENGINE_TYPE("engine.Animator")

public:
    ~Animator() override;

    // Controller
    /// Plays `controller` without overrides.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    /// Plays the override's controller with its clips.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    /// The controller whose states play (the override's base when one is set).
    AnimatorController* GetRuntimeAnimatorController() const;
    const std::shared_ptr<AnimatorOverrideController>& GetOverrideController() const { return m_overrides; }
    /// The controller's clips, overrides applied.
    std::vector<AnimationClip*> GetAnimationClips() const;

    // Parameters (an unknown name logs a warning; reads answer 0 or false)
    bool HasParameter(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Layers and states
    int GetLayerCount() const;
    std::string GetLayerName(int layer) const;
    /// The layer of that name; -1 when absent.
    int GetLayerIndex(std::string_view name) const;
    /// The state `layer` plays; empty info for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state `layer` blends into; empty info when it is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// The name of the state `layer` plays, as its state info gives it, without making the
    /// info; empty for none.
    std::string_view GetCurrentStateName(int layer) const;
    /// Jumps to `stateName` at `normalizedTime`; `layer` -1 takes the first layer holding the
    /// state. An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Blends into `stateName` over `transitionSeconds` (0 switches at once).
    void CrossFade(std::string_view stateName, float transitionSeconds, int layer = -1, float normalizedTime = 0.0f);
    /// Advances the states by `deltaTime` seconds and writes the pose (the frame does this).
    void Advance(float deltaTime);

    // Playback
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Advance on unscaled time instead of scaled time.
    bool unscaledTime = false;

    // Humanoid body
    bool IsHuman() const { return m_isHuman; }
    /// The bone's transform among the object's descendants (found by its configured name);
    /// null for a non-humanoid animator or a missing bone.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    void EvaluateAnimation(float deltaTime, float unscaledDeltaTime) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void RegisterAnimationTypes();
    struct Param {
        AnimatorControllerParameterType type;
        float value = 0.0f;  ///< bools and triggers store 0 or 1
    };
    struct LayerState {
        int current = -1;
        float time = 0.0f;  ///< seconds in the current state
        int next = -1;
        float nextTime = 0.0f;
        float blendElapsed = 0.0f;
        float blendDuration = 0.0f;
    };
    struct Bone {
        mutable Ref<Transform> transform;
        mutable Quaternion rest;
        mutable bool found = false;
    };

    using Params = std::map<std::string, Param, std::less<>>;
    /// A state's clip as last looked up; kept while the clip list it came from, the override
    /// and the state's motion stay those it was found with.
    struct ClipSlot {
        std::string motion;
        Ref<AnimationClip> clip;
        const AnimationClip* found = nullptr;
        int index = -1;  ///< its place among the controller's clips; -1 from an override
        bool resolved = false;
    };
    /// A transition with its states and parameters found: states by the first state of
    /// their name (-1 for none, AnyStep for any state), conditions by their parameter.
    struct PlannedTransition {
        static constexpr int AnyStep = -2;
        int from = -1;
        int to = -1;
        std::size_t firstCondition = 0;
        std::size_t conditionCount = 0;
    };
    /// A layer's transitions as found for the lists of states and transitions it was made
    /// from; made again once either list is replaced or changes size, or the playing state
    /// has another name. (Names inside a transition are read when the plan is made.)
    struct LayerPlan {
        const AnimatorState* states = nullptr;
        std::size_t stateCount = 0;
        const AnimatorStateTransition* transitions = nullptr;
        std::size_t transitionCount = 0;
        std::vector<std::string> names;  ///< per state, as the plan was made
        std::vector<int> firstOfName;    ///< per state: the first state of the same name
        std::vector<PlannedTransition> steps;
        std::vector<Params::value_type*> conditions;  ///< null for an unknown parameter
    };
    /// What every kept clip depends on: the controller looked through, the clips it held
    /// then, and the override.
    struct ClipSource {
        const AnimatorController* controller = nullptr;
        const AnimatorOverrideController* overrides = nullptr;
        std::uint64_t overridesVersion = 0;
        std::vector<const AnimationClip*> clips;
    };

    void Bind(AnimatorController* controller);
    Param* FindParam(std::string_view name, const char* use);
    const Param* FindParam(std::string_view name, const char* use) const;
    /// Drops the kept clips when what they depend on has changed.
    void CheckClipSource() const;
    /// The clip of state `state` of `layer` (both valid), overrides applied.
    const AnimationClip* StateClip(int layer, int state) const;
    float StateLength(int layer, int state) const;
    /// The plan of `layer` playing state `current`, made again when the layer has changed.
    const LayerPlan& PlanOf(int layer, int current);
    /// Queues the events of the clip of `state` of `layer` whose times lie in [from, to) of its playback.
    void CollectEvents(int layer, int state, float from, float to, std::vector<const AnimationEvent*>& out) const;
    AnimatorStateInfo Info(int layer, int state, float time) const;
    /// State `state` of the controller's layer `layer`, or null.
    const AnimatorState* StateAt(int layer, int state) const;
    int FindState(int layer, std::string_view name) const;
    /// Whether `t` fires now; `normalizedTime` is the current state's, NaN until worked out here.
    bool Holds(const LayerPlan& plan, const PlannedTransition& step, const AnimatorStateTransition& t, const LayerState& ls,
               int layer, float& normalizedTime) const;
    /// Played time / length of `state` at `time`, as its state info gives it (0 for none).
    float NormalizedTime(int layer, int state, float time) const;
    void StartState(LayerState& ls, int target, float seconds, float normalizedTime, int layer);
    void WritePose();
    const Bone& BoneOf(HumanBodyBones bone) const;

    Ref<AnimatorController> m_controller;
    std::shared_ptr<AnimatorOverrideController> m_overrides;
    Params m_params;
    std::vector<LayerState> m_layers;
    mutable ClipSource m_clipSource;
    bool m_clipSourceChecked = false;  ///< while the states advance: checked once for the pass
    mutable std::vector<std::vector<ClipSlot>> m_clipSlots;  ///< [layer][state]
    std::vector<LayerPlan> m_plans;  ///< per layer
    float m_speed = 1.0f;
    bool m_isHuman = true;
    bool m_registered = false;
    std::string m_hipsBone = "Hips";
    std::string m_spineBone = "Spine";
    std::string m_chestBone = "Chest";
    std::string m_neckBone = "Neck";
    std::string m_headBone = "Head";
    std::string m_leftHandBone = "LeftHand";
    std::string m_rightHandBone = "RightHand";
    std::array<Bone, static_cast<size_t>(HumanBodyBones::LastBone)> m_bones;
};

} // namespace engine
