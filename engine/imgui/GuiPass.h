#pragma once

#include "engine/imgui/Gui.h"

#include <functional>

namespace engine::imgui {

/// The engine's GUI pass: once per frame, in the render phase of the current player, the
/// current context takes the frame's input and every drawer draws into it, in the order they
/// were added.
class GuiPass {
public:
    using Drawer = std::function<void(Gui&)>;
    /// Adds a drawer; answers its id. The first drawer of a player installs the pass on it.
    static int AddDrawer(Drawer drawer);
    static void RemoveDrawer(int id);
    /// Runs one pass now (the render hook calls it; tests may too).
    static void Run();
};

/// The system clipboard of the GUI.
class Clipboard {
public:
    static std::string Get();
    static void Set(std::string text);
};

} // namespace engine::imgui
