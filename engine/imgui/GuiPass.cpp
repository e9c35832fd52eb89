/*
 * Keeps a process-wide list of drawers and runs them between BeginPass and EndPass of the current
 * GUI context. Adding a drawer while a player is current hooks Run into that player's render
 * phase, unless the hook is already recorded for it. The clipboard is separate: one string behind
 * its own lock, whereas the drawer list has none.
 */
#include "engine/imgui/GuiPass.h"

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Guarded.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::imgui {

namespace {

struct Entry {
    int id;
    GuiPass::Drawer drawer;
};

struct PassState {
    std::vector<Entry> drawers;
    std::vector<int> walk;  ///< storage of the ids a pass walks, kept between passes
    int nextId = 1;
    FrameLoop* player = nullptr;  ///< the player the render hook is installed on
};

PassState& State() {
    static PassState state;
    return state;
}

std::mutex& ClipboardLock() {
    static std::mutex lock;
    return lock;
}

std::string& ClipboardText() {
    static std::string text;
    return text;
}

} // namespace

int GuiPass::AddDrawer(Drawer drawer) {
    PassState& s = State();
    const int id = s.nextId++;
    s.drawers.push_back({id, std::move(drawer)});
    FrameLoop* player = FrameLoop::Current();
    if (player && s.player != player) {
        s.player = player;
        player->AddFrameHook(FramePhase::Render, [] { GuiPass::Run(); });
        // Forgetting the player at shutdown lets a later one at the same address get its own hook;
        // the check leaves a newer player's entry alone.
        player->AddShutdownHook([player] {
            if (State().player == player) State().player = nullptr;
        });
    }
    return id;
}

void GuiPass::RemoveDrawer(int id) {
    auto& d = State().drawers;
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it->id == id) {
            d.erase(it);
            return;
        }
}

void GuiPass::Run() {
    Gui& gui = Gui::Current();
    gui.BeginPass(Gui::ReadEngineInput(), static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // A drawer may add or remove drawers: walk a copy of the ids.
    std::vector<int> ids;
    ids.swap(State().walk);
    ids.clear();
    for (const Entry& e : State().drawers) ids.push_back(e.id);
    for (int id : ids)
        for (const Entry& e : State().drawers)
            if (e.id == id) {
                // Copied because the drawer may remove itself or add others, which can destroy or
                // move the entry while it runs. The break then leaves the loop before its iterator
                // is used again.
                const Drawer drawer = e.drawer;
                Guarded([&] { drawer(gui); });
                break;
            }
    gui.EndPass();
    State().walk.swap(ids);
}

std::string Clipboard::Get() {
    std::lock_guard lock(ClipboardLock());
    return ClipboardText();
}

void Clipboard::Set(std::string text) {
    std::lock_guard lock(ClipboardLock());
    ClipboardText() = std::move(text);
}

} // namespace engine::imgui
