/*
 * Runs the layered state machines of an animator controller and sends the events of the clips they
 * play. Binding a controller sets up its parameters and each layer's starting state; setters then
 * change parameters, and once a frame Advance tests transitions, moves the state times, collects
 * events, writes the pose and only then calls the receivers. Names are resolved to indices and
 * clips ahead of time and kept in plans and clip slots, which are compared with the controller
 * before they are used again. The plans point into the parameter table, so the two are cleared
 * together.
 */
#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Searches depth first: a child is tested, then everything below it, then its next sibling. The
// root itself is never a match, and an empty name finds nothing.
Transform* FindDescendant(Transform* root, std::string_view name) {
    if (!root || name.empty()) return nullptr;
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->GetGameObject()->GetName() == name) return child;
        if (Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}
} // namespace

// Covers an animator that goes without OnDestroy having run, so the system keeps no pointer to it.
Animator::~Animator() {
    if (m_registered) AnimationSystem::Remove(this);
}

void Animator::Awake() {
    AnimationSystem::Add(this);
    m_registered = true;
}

void Animator::OnDestroy() {
    AnimationSystem::Remove(this);
    m_registered = false;
}

// ---- Controller

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    // A controller set directly ends any override, which would otherwise still supply the clips.
    m_overrides.reset();
    Bind(controller);
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    // Read before the move below, which leaves the parameter empty.
    AnimatorController* base = overrides ? overrides->GetRuntimeAnimatorController() : nullptr;
    m_overrides = std::move(overrides);
    Bind(base);
}

AnimatorController* Animator::GetRuntimeAnimatorController() const { return m_controller.Get(); }

std::vector<AnimationClip*> Animator::GetAnimationClips() const {
    // With an override in use the list is the override's own; otherwise it is the controller's,
    // without its empty slots.
    if (m_overrides) return m_overrides->GetAnimationClips();
    std::vector<AnimationClip*> out;
    if (const AnimatorController* c = m_controller.Get())
        for (const auto& clip : c->animationClips)
            if (clip) out.push_back(clip.Get());
    return out;
}

void Animator::Bind(AnimatorController* controller) {
    // Binding the same controller again keeps parameters and playing states, so putting another
    // override over the same base changes the clips without restarting anything. A changed layer
    // count or a null controller goes on to the full reset.
    if (controller && controller == m_controller.Get() && m_layers.size() == controller->layers.size()) return;
    m_controller = controller;
    m_params.clear();
    m_plans.clear();
    m_clipSlots.clear();
    m_layers.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters) {
        // All parameter types share one float: a bool is 0 or 1, an int default drops its fraction
        // (2.7 becomes 2) and a trigger starts at 0, not set.
        Param param{p.type, 0.0f};
        if (p.type == AnimatorControllerParameterType::Int) param.value = std::trunc(p.defaultFloat);
        else if (p.type == AnimatorControllerParameterType::Float) param.value = p.defaultFloat;
        else if (p.type == AnimatorControllerParameterType::Bool) param.value = p.defaultBool ? 1.0f : 0.0f;
        m_params.emplace(p.name, param);
    }
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        const auto& def = controller->layers[i];
        LayerState ls;
        // A layer starts in its first state unless it names a default. An index of -1, from a
        // layer without states or a default name that matches none, means that nothing plays
        // there.
        ls.current = def.states.empty() ? -1 : 0;
        if (!def.defaultState.empty()) ls.current = FindState(static_cast<int>(i), def.defaultState);
        m_layers.push_back(ls);
    }
}

// ---- Parameters

Animator::Param* Animator::FindParam(std::string_view name, const char* use) {
    // Shares the const lookup; casting const away is allowed because this overload is only called
    // on a non-const animator.
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, use));
}

// `use` names the calling method in the warning. Callers treat null as a parameter that reads 0 or
// false and ignores writes.
const Animator::Param* Animator::FindParam(std::string_view name, const char* use) const {
    auto it = m_params.find(name);
    if (it != m_params.end()) return &it->second;
    Debug::LogWarning(std::string("Animator.") + use + ": parameter '" + std::string(name) + "' does not exist on '" +
                      (GetGameObject() ? GetGameObject()->GetName() : std::string()) + "'");
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return m_params.find(name) != m_params.end(); }

int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Stored as a float, which holds every whole number exactly only up to 16,777,216.
    if (Param* p = FindParam(name, "SetInteger")) p->value = static_cast<float>(value);
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, "GetFloat");
    return p ? p->value : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, "SetFloat")) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, "GetBool");
    return p && p->value != 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that tests it is taken or ResetTrigger clears it, so it can
    // wait over many frames.
    if (Param* p = FindParam(name, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, "ResetTrigger")) p->value = 0.0f;
}

// ---- Layers and states

int Animator::GetLayerCount() const { return static_cast<int>(m_layers.size()); }

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* c = m_controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const AnimatorController* c = m_controller.Get();
    if (!c) return -1;
    for (size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// Answers the first state with the name, or -1. Of several states sharing a name, only the first
// can be reached by name.
int Animator::FindState(int layer, std::string_view name) const {
    const AnimatorController* c = m_controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return -1;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::CheckClipSource() const {
    // The override looks through its own controller's clips when a slot holds none.
    const AnimatorController* source = m_overrides ? m_overrides->GetRuntimeAnimatorController() : m_controller.Get();
    const std::uint64_t overridesVersion = m_overrides ? m_overrides->GetVersion() : 0;
    const std::size_t clipCount = source ? source->animationClips.size() : 0;
    // Comparing the clip pointers one by one also catches a clip swapped in place, which leaves
    // the controller, the version and the count unchanged.
    bool same = m_clipSource.controller == source && m_clipSource.overrides == m_overrides.get() &&
                m_clipSource.overridesVersion == overridesVersion && m_clipSource.clips.size() == clipCount;
    for (std::size_t k = 0; same && k < clipCount; ++k) same = source->animationClips[k].Get() == m_clipSource.clips[k];
    if (!same) {
        m_clipSource.controller = source;
        m_clipSource.overrides = m_overrides.get();
        m_clipSource.overridesVersion = overridesVersion;
        m_clipSource.clips.clear();
        for (std::size_t k = 0; k < clipCount; ++k) m_clipSource.clips.push_back(source->animationClips[k].Get());
        // Every slot was resolved against the old source, so all of them are dropped at once.
        m_clipSlots.clear();
    }
}

// Finds the clip behind a state's motion name and remembers it per state. It indexes directly, so
// a controller must be bound and both indices in range.
const AnimationClip* Animator::StateClip(int layer, int state) const {
    // Advance makes this check once for the whole frame and sets the flag, which spares it for
    // each state.
    if (!m_clipSourceChecked) CheckClipSource();
    const AnimatorController* c = m_controller.Get();
    const AnimatorController* source = m_clipSource.controller;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    if (m_clipSlots.size() != c->layers.size()) m_clipSlots.resize(c->layers.size());
    auto& slots = m_clipSlots[static_cast<size_t>(layer)];
    if (slots.size() != states.size()) slots.assign(states.size(), {});
    ClipSlot& slot = slots[static_cast<size_t>(state)];
    const std::string& motion = states[static_cast<size_t>(state)].motion;
    // A remembered clip still counts if the state's motion is the same, the clip is still alive
    // and, for one found in the controller's list, it still bears that name. Clips from an
    // override have index -1 and skip the name test, since a replacement may be named differently
    // from the motion it stands in for.
    if (slot.resolved && slot.motion == motion && slot.clip.Get() == slot.found &&
        (slot.index < 0 || slot.found->GetName() == motion))
        return slot.found;

    AnimationClip* found = nullptr;
    int index = -1;
    if (m_overrides) {
        found = m_overrides->Get(motion);
    } else if (source) {
        // The first clip with the motion's name wins; empty slots are passed over.
        for (size_t k = 0; k < source->animationClips.size() && !found; ++k)
            if (AnimationClip* clip = source->animationClips[k].Get(); clip && clip->GetName() == motion) {
                found = clip;
                index = static_cast<int>(k);
            }
    }
    // No clip is looked for again next time: nothing tells when one appears.
    if (found) slot = {motion, Ref<AnimationClip>(found), found, index, true};
    else slot.resolved = false;
    return found;
}

float Animator::StateLength(int layer, int state) const {
    const AnimationClip* clip = StateClip(layer, state);
    return clip ? clip->length : 0.0f;
}

// Answers the layer's transitions with their state and parameter names already looked up. The plan
// is reused while the state and transition arrays have the same address and size and the playing
// state has the same name; otherwise it is rebuilt. The reference is into m_plans, so it is good
// only until the plans are resized or cleared.
const Animator::LayerPlan& Animator::PlanOf(int layer, int current) {
    const auto& def = m_controller->layers[static_cast<size_t>(layer)];
    if (m_plans.size() != m_controller->layers.size()) m_plans.resize(m_controller->layers.size());
    LayerPlan& plan = m_plans[static_cast<size_t>(layer)];
    if (plan.states == def.states.data() && plan.stateCount == def.states.size() && plan.transitions == def.transitions.data() &&
        plan.transitionCount == def.transitions.size() &&
        (current < 0 || plan.names[static_cast<size_t>(current)] == def.states[static_cast<size_t>(current)].name))
        return plan;
    plan = LayerPlan{def.states.data(), def.states.size(), def.transitions.data(), def.transitions.size(), {}, {}, {}, {}};
    for (size_t i = 0; i < def.states.size(); ++i) {
        plan.names.push_back(def.states[i].name);
        // Maps each state to the first one of its name: for states idle, run, idle this gives 0,
        // 1, 0. Holds can then compare indices instead of strings.
        plan.firstOfName.push_back(FindState(layer, def.states[i].name));
    }
    for (const auto& t : def.transitions) {
        PlannedTransition step;
        step.from = t.from == AnimatorStateTransition::AnyState ? PlannedTransition::AnyStep : FindState(layer, t.from);
        step.to = FindState(layer, t.to);
        // The conditions of all steps lie in one array. If the first transition has two conditions
        // and the second has one, their ranges start at 0 and 2.
        step.firstCondition = plan.conditions.size();
        step.conditionCount = t.conditions.size();
        for (const auto& c : t.conditions) {
            auto it = m_params.find(c.parameter);
            // Points at the parameter itself, so later Set calls are seen without a new plan. Null
            // marks a name the controller does not have.
            plan.conditions.push_back(it == m_params.end() ? nullptr : &*it);
        }
        plan.steps.push_back(step);
    }
    return plan;
}

// Adds the events in the span from `from` up to but not including `to`. An event right on the
// border of two frames is thus sent in the second one only, and one at time 0 is sent by the first
// step after a start at 0.
void Animator::CollectEvents(int layer, int state, float from, float to, std::vector<const AnimationEvent*>& out) const {
    const AnimationClip* clip = StateClip(layer, state);
    // No events come from a time that stands still or runs backwards.
    if (!clip || clip->events.empty() || to <= from) return;
    const float length = clip->length;
    // A looping clip of length 0 is handled here too, as the lap count below divides by the
    // length.
    if (!clip->loop || length <= 0.0f) {
        for (const auto& e : clip->events)
            if (e.time >= from && e.time < to) out.push_back(&e);
        return;
    }
    // Walks each lap the step touches. For a 1 second loop with an event at 0.1, a step from 0.9
    // to 1.2 begins in lap 0, where 0.1 is too early, and finds the event in lap 1 at 1.1.
    for (float lap = std::floor(from / length); lap * length < to; lap += 1.0f)
        for (const auto& e : clip->events)
            if (float at = lap * length + e.time; at >= from && at < to) out.push_back(&e);
}

float Animator::NormalizedTime(int layer, int state, float time) const {
    const AnimatorController* c = m_controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return 0.0f;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return 0.0f;
    const float length = StateLength(layer, state);
    // Laps are counted in whole numbers: 3 seconds into a 2 second clip is 1.5. A state without a
    // clip is measured as one second long, as in Info.
    return time / (length > 0.0f ? length : 1.0f);
}

// Null for a layer or state out of range, including the -1 of a layer that plays nothing.
const AnimatorState* Animator::StateAt(int layer, int state) const {
    const AnimatorController* c = m_controller.Get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return nullptr;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<size_t>(state)];
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    const AnimatorState* found = StateAt(layer, state);
    // An unknown state answers a default info instead of failing.
    if (!found) return info;
    const AnimatorState& s = *found;
    info.name = s.name;
    info.tag = s.tag;
    info.speed = s.speed;
    info.length = StateLength(layer, state);
    // A state without a clip counts as one second long, so its time still advances.
    info.normalizedTime = time / (info.length > 0.0f ? info.length : 1.0f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return {};
    const LayerState& ls = m_layers[static_cast<size_t>(layer)];
    return Info(layer, ls.current, ls.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerState& ls = m_layers[static_cast<size_t>(layer)];
    return Info(layer, ls.next, ls.nextTime);
}

// The view refers to the name stored in the controller's state, so it must not be kept beyond a
// change to that controller.
std::string_view Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return {};
    const AnimatorState* s = StateAt(layer, m_layers[static_cast<size_t>(layer)].current);
    return s ? std::string_view(s->name) : std::string_view();
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < GetLayerCount() && m_layers[static_cast<size_t>(layer)].next >= 0;
}

// Switches at once when `seconds` is 0 or less; otherwise the target becomes `next` and runs
// beside the current state until Advance completes the fade. A start during a fade replaces the
// earlier target and leaves the current state in place.
void Animator::StartState(LayerState& ls, int target, float seconds, float normalizedTime, int layer) {
    float length = StateLength(layer, target);
    // Turns a share of the clip into seconds: 0.5 of a 4 second clip starts at 2.
    float startTime = normalizedTime * (length > 0.0f ? length : 1.0f);
    if (seconds <= 0.0f) {
        ls.current = target;
        ls.time = startTime;
        ls.next = -1;
        return;
    }
    ls.next = target;
    ls.nextTime = startTime;
    ls.blendElapsed = 0.0f;
    ls.blendDuration = seconds;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) { CrossFade(stateName, 0.0f, layer, normalizedTime); }

void Animator::CrossFade(std::string_view stateName, float transitionSeconds, int layer, float normalizedTime) {
    // A negative layer means a search through all layers, and only the first one that has the
    // state starts it. A layer past the end runs no loop and ends in the warning.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? GetLayerCount() - 1 : layer;
    for (int l = first; l <= last && l < GetLayerCount(); ++l) {
        int s = FindState(l, stateName);
        if (s < 0) continue;
        StartState(m_layers[static_cast<size_t>(l)], s, transitionSeconds, normalizedTime, l);
        return;
    }
    Debug::LogWarning("Animator: state '" + std::string(stateName) + "' could not be found" +
                      (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
}

bool Animator::Holds(const LayerPlan& plan, const PlannedTransition& step, const AnimatorStateTransition& t, const LayerState& ls,
                     int layer, float& normalizedTime) const {
    // A state matches a name when the first state of its name is the one the name finds
    // (the playing state's name is the plan's: other states may have changed since).
    if (step.from != PlannedTransition::AnyStep) {
        if (ls.current < 0 || step.from < 0 || plan.firstOfName[static_cast<size_t>(ls.current)] != step.from) return false;
    } else if (ls.current >= 0 && step.to >= 0 && plan.firstOfName[static_cast<size_t>(ls.current)] == step.to) {
        return false;  // any-state transitions never restart the state they lead to
    }
    // Normalized time is not wrapped, so an exit time of 0.75 holds from the first lap's three
    // quarters onwards, including in later laps.
    if (t.hasExitTime) {
        // The same for every transition of the layer this frame: worked out once.
        if (std::isnan(normalizedTime)) normalizedTime = NormalizedTime(layer, ls.current, ls.time);
        if (normalizedTime < t.exitTime) return false;
    }
    for (size_t i = 0; i < step.conditionCount; ++i) {
        const auto& c = t.conditions[i];
        const Params::value_type* param = plan.conditions[step.firstCondition + i];
        // A condition on an unknown parameter can never be met, which blocks the whole transition.
        if (!param) return false;
        float v = param->second.value;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v != 0.0f; break;
        case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
        case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
        case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        // All conditions must hold. With none, and no exit time, the transition is taken as soon
        // as its source state plays.
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    const AnimatorController* c = m_controller.Get();
    // Layer states are set up only in Bind, so a controller whose layer count has since changed is
    // not advanced.
    if (!c || c->layers.size() != m_layers.size()) {
        WritePose();
        return;
    }
    const float dt = deltaTime * m_speed;
    std::vector<const AnimationEvent*> events;
    // Nothing below changes the controller or the override until the events are sent.
    CheckClipSource();
    // Lets StateClip rely on the check just made until the flag is cleared below.
    m_clipSourceChecked = true;
    for (size_t l = 0; l < m_layers.size(); ++l) {
        LayerState& ls = m_layers[l];
        const auto& def = c->layers[l];
        // Transitions are tested only while no fade is running, and the first in the list that
        // holds wins.
        if (ls.next < 0) {
            // NaN means not worked out yet; the first transition with an exit time fills it in for
            // the others.
            float normalizedTime = std::numeric_limits<float>::quiet_NaN();
            const int layer = static_cast<int>(l);
            const LayerPlan* plan = &PlanOf(layer, ls.current);
            for (size_t ti = 0; ti < def.transitions.size(); ++ti) {
                const auto& t = def.transitions[ti];
                // A transition given conditions in place is found again with them.
                if (plan->steps[ti].conditionCount != t.conditions.size()) {
                    // Clearing the remembered address makes PlanOf see a difference and rebuild.
                    // The array itself has not moved, so the change in the conditions would go
                    // unnoticed otherwise.
                    m_plans[l].transitions = nullptr;
                    plan = &PlanOf(layer, ls.current);
                }
                const PlannedTransition& step = plan->steps[ti];
                if (!Holds(*plan, step, t, ls, layer, normalizedTime)) continue;
                for (size_t ci = 0; ci < step.conditionCount; ++ci) {
                    Param& param = plan->conditions[step.firstCondition + ci]->second;
                    // Only the transition taken uses up its triggers; a trigger tested by a
                    // transition that fails stays set.
                    if (param.type == AnimatorControllerParameterType::Trigger) param.value = 0.0f;
                }
                StartState(ls, FindState(layer, t.to), t.duration, 0.0f, layer);
                break;
            }
        }
        // Runs after the transition test, so a state entered without a fade already advances in
        // this frame.
        if (ls.current >= 0) {
            const AnimatorState& st = def.states[static_cast<size_t>(ls.current)];
            float before = ls.time;
            ls.time += dt * st.speed;
            CollectEvents(static_cast<int>(l), ls.current, before, ls.time, events);
        }
        if (ls.next >= 0) {
            const AnimatorState& st = def.states[static_cast<size_t>(ls.next)];
            float before = ls.nextTime;
            ls.nextTime += dt * st.speed;
            CollectEvents(static_cast<int>(l), ls.next, before, ls.nextTime, events);
            // The fade follows the animator's speed but not the states' own speeds.
            ls.blendElapsed += dt;
            if (ls.blendElapsed >= ls.blendDuration) {
                ls.current = ls.next;
                // The new state carries on from the time it reached during the fade. At speed 1
                // with steps of 0.1, a fade of 0.25 ends in its third frame with the state at
                // about 0.3, not back at 0.
                ls.time = ls.nextTime;
                ls.next = -1;
            }
        }
    }
    // Cleared before any receiver runs, so that a clip lookup made from one checks the source
    // again.
    m_clipSourceChecked = false;
    // The pose is written before the events go out, so receivers find this frame's bones.
    WritePose();
    if (events.empty()) return;
    // Copies: a receiver may change the controller or its clips.
    std::vector<AnimationEvent> calls;
    for (const AnimationEvent* e : events) calls.push_back(*e);
    // The object is looked up again before each call, so the rest are dropped once a receiver has
    // destroyed it. The loop uses only local data because this animator may be gone by then as
    // well.
    engine::Ref<GameObject> owner(GetGameObject());
    for (const auto& e : calls)
        if (GameObject* go = owner.Get()) go->SendMessage(e.functionName, e.parameter);
}

void Animator::EvaluateAnimation(float deltaTime, float unscaledDeltaTime) {
    // While inactive or disabled no time passes, so playback resumes where it stood.
    if (!IsActiveAndEnabled()) return;
    Advance(unscaledTime ? unscaledDeltaTime : deltaTime);
}

// ---- Humanoid body

const Animator::Bone& Animator::BoneOf(HumanBodyBones bone) const {
    const Bone& b = m_bones[static_cast<size_t>(bone)];
    // Looked up on first use, and again whenever the transform is missing or has been destroyed.
    if (!b.transform && GetGameObject()) {
        // The order must match the values of HumanBodyBones, which index this array.
        const std::string* names[] = {&m_hipsBone, &m_spineBone, &m_chestBone, &m_neckBone,
                                      &m_headBone, &m_leftHandBone, &m_rightHandBone};
        if (Transform* t = FindDescendant(GetTransform(), *names[static_cast<size_t>(bone)])) {
            b.transform = t;
            // The rotation held when the bone is found becomes its rest, the one WritePose
            // restores.
            b.rest = t->GetLocalRotation();
            b.found = true;
        } else {
            b.found = false;
        }
    }
    return b;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    // LastBone marks the end of the list and has no entry, so it must be turned away before BoneOf
    // indexes with it.
    if (!m_isHuman || bone == HumanBodyBones::LastBone) return nullptr;
    return BoneOf(bone).transform.Get();
}

void Animator::WritePose() {
    if (!m_isHuman) return;
    // Only bones that BoneOf has already found have a transform; the others are left alone.
    // Setting the rest rotation every frame keeps turns that other code adds afterwards from
    // piling up.
    for (const Bone& b : m_bones)
        if (Transform* t = b.transform.Get()) t->SetLocalRotation(b.rest);
}

} // namespace engine
