#pragma once

#include "engine/animation/AnimationClipEntry.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The legacy clip player: named states over clips, played one at a time. Playing states
/// advance in the animation phase; a clip that does not loop stops at its end.
class Animation : public Behaviour, public AnimationSystem::Client {
    ENGINE_TYPE("engine.Animation")

public:
    ~Animation() override;

    // Clips
    /// Adds a state `name` over `clip`, replacing a state of that name; the first becomes the default.
    void AddClip(AnimationClip* clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    /// The default clip's state name; empty without clips.
    const std::string& DefaultClipName() const { return m_default; }

    // Playback
    /// Plays the default clip.
    bool Play();
    /// Stops every other state and plays `name` from the start; false for an unknown name.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Applies the states at their current times now, outside the frame's evaluation.
    void Sample();
    /// How many times the pose was applied (frames and Sample calls).
    int SampleCount() const { return m_samples; }

    // States
    AnimationState* GetState(std::string_view name);
    /// Every state, in the order the clips were added.
    std::vector<AnimationState*> GetStates();

    /// Advance on unscaled time instead of scaled time.
    bool unscaledTime = false;
    /// Clips given by the template; each becomes a state of its name when the player wakes.
    std::vector<AnimationClipEntry> clips;

    void EvaluateAnimation(float deltaTime, float unscaledDeltaTime) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<AnimationState>> m_states;
    /// The clips made from `clips`, owned by this player.
    std::vector<std::unique_ptr<AnimationClip>> m_ownClips;
    std::string m_default;
    int m_samples = 0;
    bool m_registered = false;
};

} // namespace engine
