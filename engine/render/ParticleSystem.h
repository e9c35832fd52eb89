#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

void RegisterEngineTypes();

/// A particle emitter's timing: a cycle of `duration` seconds (looping or not), emitting
/// `rateOverTime` particles a second that live `startLifetime` seconds. While playing it runs on
/// scaled frame time; Simulate moves it by a given time, its children's systems too.
class ParticleSystem : public Behaviour {
    ENGINE_TYPE("engine.ParticleSystem")

public:
    // Playback
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Stops emitting and clears the particles.
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    /// Advances the system by `t` seconds at once; with `restart` it starts from the beginning.
    /// Afterwards it is paused (as a simulated system is), unless it was playing and not restarted.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    /// Seconds into the current cycle.
    float GetTime() const { return m_time; }
    /// Seconds since the system started playing, all cycles.
    float GetTotalTime() const { return m_totalTime; }
    /// Particles alive now.
    int GetParticleCount() const;

    // Settings
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;
    float startLifetime = 5.0f;
    int maxParticles = 1000;

protected:
    void Start() override;
    void Update() override;

private:
    friend void RegisterRenderTypes();
    void Advance(float t);
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);

    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
    float m_totalTime = 0.0f;
};

} // namespace engine
