/*
 * Keeps the list of animation clients and evaluates them when the frame's animation phase calls in
 * through the installed hook. Clients may add or remove themselves while it runs.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/core/FrameSystems.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AnimationSystem::Client*> g_clients;  // null slots while an evaluation runs
bool g_evaluating = false;
// Every player evaluates the clients in its animation phase.
[[maybe_unused]] const bool g_joinsFrame = (FrameSystems::Installed().animate = &AnimationSystem::Evaluate, true);
} // namespace

void AnimationSystem::Add(Client* client) {
    if (client && std::find(g_clients.begin(), g_clients.end(), client) == g_clients.end()) g_clients.push_back(client);
}

void AnimationSystem::Remove(Client* client) {
    auto it = std::find(g_clients.begin(), g_clients.end(), client);
    if (it == g_clients.end()) return;
    // Erasing here would shift the later clients and make the running loop skip one, so the slot
    // is only emptied and cleared away after the loop.
    if (g_evaluating) *it = nullptr;
    else g_clients.erase(it);
}

void AnimationSystem::Evaluate(float deltaTime, float unscaledDeltaTime) {
    g_evaluating = true;
    // The count is taken up front: a client added during the evaluation waits for the next frame.
    const size_t count = g_clients.size();
    for (size_t i = 0; i < count && i < g_clients.size(); ++i)
        if (Client* c = g_clients[i]) c->EvaluateAnimation(deltaTime, unscaledDeltaTime);
    g_evaluating = false;
    std::erase(g_clients, nullptr);
}

int AnimationSystem::ClientCount() {
    return static_cast<int>(std::count_if(g_clients.begin(), g_clients.end(), [](Client* c) { return c != nullptr; }));
}

} // namespace engine
