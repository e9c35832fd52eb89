#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Proj_ylm {

/// Wires the button of outlet `name` to `action` (called with the screen); the action is
/// skipped once the screen is gone or disposed. A missing outlet is logged by the lookup.
template <class Screen, class Action>
void OnClick(Screen* screen, const std::string& name, Action action) {
    engine::Button* button = screen->template Get<engine::Button>(name);
    if (!button) return;
    std::weak_ptr<GameFramework::UIObject> weak = screen->weak_from_this();
    button->onClick.AddListener([weak, action] {
        if (auto self = weak.lock())
            if (!self->m_isDispose) action(*static_cast<Screen*>(self.get()));
    });
}

} // namespace Proj_ylm
