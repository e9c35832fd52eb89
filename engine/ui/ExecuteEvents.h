#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <vector>

namespace engine {

/// Delivers an event to the components of an object that implement handler H.
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    /// The enabled components of `go` implementing H, in component order.
    template <class H>
    static std::vector<H*> Handlers(GameObject* go) {
        std::vector<H*> out;
        ForEachHandler<H>(go, [&](H* h, Component*) {
            out.push_back(h);
            return true;
        });
        return out;
    }

    /// Calls `fn` on every handler H of `go`; answers whether there was one.
    template <class H, class Data>
    static bool Execute(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        // Handles, so a handler destroyed by an earlier one of the same event is skipped.
        std::vector<H*> handlers;
        std::vector<Ref<Object>> refs;
        ForEachHandler<H>(go, [&](H* h, Component* c) {
            handlers.push_back(h);
            refs.emplace_back(c);
            return true;
        });
        for (std::size_t i = 0; i < handlers.size(); ++i)
            if (refs[i]) (handlers[i]->*fn)(data);
        return !handlers.empty();
    }

    /// The first object from `go` upwards with a handler H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
            bool found = false;
            ForEachHandler<H>(t->GetGameObject(), [&](H*, Component*) { return !(found = true); });
            if (found) return t->GetGameObject();
        }
        return nullptr;
    }

    /// Execute on the first object from `go` upwards with a handler H; answers that object.
    template <class H, class Data>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

private:
    /// Calls `fn(handler, component)` for the enabled components of `go` implementing H, in
    /// component order, while it answers true. Components are matched by type id, not a walk of
    /// the class hierarchy.
    template <class H, class Fn>
    static void ForEachHandler(GameObject* go, Fn&& fn) {
        if (!go || !go->ActiveInHierarchy()) return;
        for (const auto& c : go->GetAllComponents()) {
            H* h = ComponentAs<H>(c.get());
            if (!h || c->IsDestroyRequested()) continue;
            if (auto* b = ComponentAs<Behaviour>(c.get()); b && !b->IsActiveAndEnabled()) continue;
            if (!fn(h, c.get())) return;
        }
    }
};

} // namespace engine
