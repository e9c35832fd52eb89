/*
 * Holds the shared list of driven tweens and steps it from a frame hook on the current player. Add
 * makes sure the hook exists, Update advances the tweens, and dead ones are erased afterwards.
 * Callbacks may add or kill tweens at such moments, so loops that run them work on a separate
 * list.
 */
#include "platform/tween/TweenManager.h"

#include "engine/core/SpareVector.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace platform::tween {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

void TweenManager::Hook() {
    engine::Player* player = engine::Player::Current();
    // Without a player the tween is still stored, and a later Add tries again.
    if (!player || player == m_player) return;
    m_player = player;
    m_hookId = player->AddFrameHook(engine::FramePhase::Animation, [this] {
        Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    });
    player->AddShutdownHook([this, player] {
        // Hook may have moved on to another player; the old one's shutdown must not clear the new
        // one's tweens.
        if (m_player != player) return;
        m_player = nullptr;
        m_hookId = 0;
        m_tweens.clear();
    });
}

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    Hook();
    m_tweens.push_back(std::move(tween));
}

void TweenManager::Detach(const TweenPtr& tween) {
    std::erase(m_tweens, tween);
}

int TweenManager::Kill(const void* target, bool complete) {
    // Collected first, since a callback that adds a tween could reallocate m_tweens during the
    // loop.
    std::vector<TweenPtr> doomed;
    for (const auto& t : m_tweens)
        if (t->IsActive() && t->Target() == target) doomed.push_back(t);
    for (const auto& t : doomed) t->Kill(complete);
    std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->IsActive(); });
    return static_cast<int>(doomed.size());
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> doomed = m_tweens;
    for (const auto& t : doomed) t->Kill(complete);
    m_tweens.clear();
}

int TweenManager::Count(const void* target) const {
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [target](const TweenPtr& t) {
        return t->IsActive() && (!target || t->Target() == target);
    }));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    engine::SpareVector<TweenPtr> running(m_tweens);
    for (const auto& t : *running) t->Advance(scaledDelta, unscaledDelta);
    // Also sweeps out tweens that ended through Tween::Kill directly, which does not touch this
    // list.
    std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->IsActive(); });
}

} // namespace platform::tween
