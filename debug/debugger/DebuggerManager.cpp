/*
 * Checks and initialises pages as they join the window tree, and passes per-frame updates to that
 * tree only while the debugger is active.
 */
#include "debug/debugger/DebuggerManager.h"

#include "framework/kernel/GameFrameworkException.h"

namespace GameFramework::Debugger {

void DebuggerManager::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow, const ObjectArray& args) {
    if (path.empty()) throw GameFrameworkException("Path is invalid.");
    if (!debuggerWindow) throw GameFrameworkException("Debugger window is invalid.");
    // Kept because the move below empties the shared pointer; Initialize runs only after the root
    // has taken the page.
    IDebuggerWindow* window = debuggerWindow.get();
    m_DebuggerWindowRoot->RegisterDebuggerWindow(path, std::move(debuggerWindow));
    window->Initialize(args);
}

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_ActiveWindow) m_DebuggerWindowRoot->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerManager::Shutdown() {
    // Cleared first, so later Update calls no longer reach the tree.
    m_ActiveWindow = false;
    m_DebuggerWindowRoot->Shutdown();
}

} // namespace GameFramework::Debugger
