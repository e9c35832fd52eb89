#pragma once

#include "engine/core/Behaviour.h"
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
        if (!go || !go->ActiveInHierarchy()) return out;
        for (const auto& c : go->GetAllComponents()) {
            auto* h = dynamic_cast<H*>(c.get());
            if (!h || c->IsDestroyRequested()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
            out.push_back(h);
        }
        return out;
    }

    /// Calls `fn` on every handler H of `go`; answers whether there was one.
    template <class H, class Data>
    static bool Execute(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        // Handles, so a handler destroyed by an earlier one of the same event is skipped.
        std::vector<Ref<Object>> refs;
        std::vector<H*> handlers = Handlers<H>(go);
        for (H* h : handlers) refs.emplace_back(dynamic_cast<Object*>(h));
        for (std::size_t i = 0; i < handlers.size(); ++i)
            if (refs[i]) (handlers[i]->*fn)(data);
        return !handlers.empty();
    }

    /// The first object from `go` upwards with a handler H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent())
            if (!Handlers<H>(t->GetGameObject()).empty()) return t->GetGameObject();
        return nullptr;
    }

    /// Execute on the first object from `go` upwards with a handler H; answers that object.
    template <class H, class Data>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (H::*fn)(Data&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }
};

} // namespace engine
