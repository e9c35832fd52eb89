/*
 * Runs a particle system's clocks and derives the particle count from them; no single particle is
 * stored. Update and Simulate both move time through Advance. m_time wraps or stops at the cycle's
 * end, while m_totalTime runs on and feeds the count.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren || !GetGameObject()) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // A paused system still counts as playing, so Play resumes it where it was and rewinds
        // only a stopped one.
        if (!p.m_playing) p.m_time = p.m_totalTime = 0.0f;
        p.m_playing = true;
        p.m_paused = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.m_playing) p.m_paused = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.m_playing = false;
        p.m_paused = false;
        p.m_time = p.m_totalTime = 0.0f;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
        // Read before the flags change below, as IsPlaying depends on them.
        const bool keepPlaying = p.IsPlaying() && !restart;
        if (restart) p.m_time = p.m_totalTime = 0.0f;
        // Needed even though the system ends up paused: GetParticleCount returns 0 without it, and
        // a later Play would rewind the simulated time.
        p.m_playing = true;
        p.Advance(t);
        p.m_paused = !keepPlaying;
    });
}

int ParticleSystem::GetParticleCount() const {
    if (!m_playing) return 0;
    // Emission ends with a cycle that does not loop; particles then die out over their lifetime.
    const float emitEnd = loop ? m_totalTime : std::min(m_totalTime, duration);
    // Particles born before this moment are dead. With rate 10, lifetime 5 and duration 5, a
    // looping system at 12 s counts births from 7 to 12, so 50; a non-looping one at 8 s counts 3
    // to 5, so 20, and reaches 0 at 10 s.
    const float emitStart = std::max(0.0f, m_totalTime - startLifetime);
    const float emitting = std::max(0.0f, emitEnd - emitStart);
    return std::clamp(static_cast<int>(std::floor(emitting * rateOverTime)), 0, maxParticles);
}

void ParticleSystem::Advance(float t) {
    if (t <= 0.0f) return;
    m_totalTime += t;
    // Wrapping keeps the overshoot: 4.9 + 0.3 in a 5 s cycle gives 0.2. A zero duration must not
    // reach fmod, which would return NaN.
    if (loop && duration > 0.0f) m_time = std::fmod(m_time + t, duration);
    else m_time = std::min(m_time + t, duration);
}

void ParticleSystem::Start() {
    // Leaves the children out, as each child system has its own playOnAwake and Start.
    if (playOnAwake && !m_playing) Play(false);
}

void ParticleSystem::Update() {
    if (IsPlaying()) Advance(Time::DeltaTime());
}

} // namespace engine
