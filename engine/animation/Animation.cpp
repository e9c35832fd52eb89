/*
 * Plays named clips for one object, keeping a state with its own time for each. Waking joins the
 * animation system and turns the template's clip entries into owned clips with states; the system
 * then calls EvaluateAnimation once a frame to move the playing state on. Play switches the other
 * states off, which is what keeps playback to one clip at a time.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

namespace engine {

// Covers a player that goes without OnDestroy having run; the system holds a plain pointer that
// must not outlive it.
Animation::~Animation() {
    if (m_registered) AnimationSystem::Remove(this);
}

void Animation::Awake() {
    AnimationSystem::Add(this);
    m_registered = true;
    for (const AnimationClipEntry& entry : clips) {
        auto clip = std::make_unique<AnimationClip>(entry.name, entry.length);
        clip->loop = entry.loop;
        AddClip(clip.get(), entry.name);
        // The state refers to the clip without owning it, so the clip is kept here for the
        // player's lifetime.
        m_ownClips.push_back(std::move(clip));
    }
}

void Animation::OnDestroy() {
    AnimationSystem::Remove(this);
    m_registered = false;
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
    // Replacing a state starts it afresh: its time and speed are lost and it moves to the end of
    // the order.
    RemoveClip(name);
    if (m_default.empty()) m_default = name;
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), clip));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_states, [&](const auto& s) { return s->name == name; });
    if (m_default == name) m_default = m_states.empty() ? std::string() : m_states.front()->name;
}

bool Animation::Play() { return !m_default.empty() && Play(m_default); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    // The other states keep their time; only the target is rewound.
    for (auto& s : m_states) s->enabled = false;
    target->enabled = true;
    target->time = 0.0f;
    return true;
}

void Animation::Stop() {
    for (auto& s : m_states) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) { return s->enabled && s->name == name; });
}

void Animation::Sample() { ++m_samples; }

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& s : m_states)
        if (s->name == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::GetStates() {
    std::vector<AnimationState*> out;
    for (auto& s : m_states) out.push_back(s.get());
    return out;
}

void Animation::EvaluateAnimation(float deltaTime, float unscaledDeltaTime) {
    if (!IsActiveAndEnabled() || !IsPlaying()) return;
    float dt = unscaledTime ? unscaledDeltaTime : deltaTime;
    for (auto& s : m_states) {
        if (!s->enabled) continue;
        s->time += dt * s->speed;
        bool loops = s->clip && s->clip->loop;
        // A looping state's time is not wrapped and keeps growing. Otherwise a 2 second clip at
        // 1.9 with a step of 0.2 reaches 2.1, is set back to 2 and stops. A state whose clip is
        // gone has length 0 and stops at its first step.
        if (!loops && s->time >= s->Length()) {
            s->time = s->Length();
            s->enabled = false;
        }
    }
    ++m_samples;
}

} // namespace engine
