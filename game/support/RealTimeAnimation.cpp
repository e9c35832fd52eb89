/*
 * Update sets the clip position itself from accumulated time, samples the pose and treats the
 * first frame without an enabled state as the end of the play.
 */
#include "game/support/RealTimeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Proj_ylm {

void RealTimeAnimation::Awake() {
    if (!animation) animation = GetGameObject()->GetComponent<engine::Animation>();
}

void RealTimeAnimation::Play(const std::string& clipName, std::function<void()> onFinished) {
    if (clipName.empty()) return;
    if (engine::Animation* anim = animation.Get()) anim->Play(clipName);
    m_OnFinished = std::move(onFinished);
}

void RealTimeAnimation::Update() {
    engine::Animation* anim = animation.Get();
    if (!anim) return;
    m_Elapsed += isRealTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    m_playing = false;
    for (engine::AnimationState* state : anim->GetStates()) {
        if (!state->enabled) continue;
        m_playing = true;
        // Time also builds up between plays, so the first frame with an enabled state sets it back
        // to zero.
        if (!m_started) {
            m_started = true;
            m_Elapsed = 0.0f;
        }
        // At 0.5 seconds a 2-second clip stands at 0.25; a clip of zero length is skipped to avoid
        // dividing by zero.
        if (state->Length() > 0.0f) state->SetNormalizedTime(m_Elapsed / state->Length());
    }
    anim->Sample();
    if (!m_playing && m_started) {
        m_started = false;
        // A copy runs: the callback stays stored for the end of a later play.
        if (std::function<void()> done = m_OnFinished) done();
    }
}

// Dropping the callback also releases whatever it captured.
void RealTimeAnimation::OnDestroy() { m_OnFinished = nullptr; }

} // namespace Proj_ylm
