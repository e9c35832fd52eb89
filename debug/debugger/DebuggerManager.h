#pragma once

#include "debug/debugger/DebuggerWindowGroup.h"

#include <memory>
#include <string>

namespace GameFramework::Debugger {

/// The debugger's window tree: the root group and the on/off flag.
class DebuggerManager {
public:
    DebuggerManager() : m_DebuggerWindowRoot(std::make_shared<DebuggerWindowGroup>()) {}

    /// Registers the page at `path` and initialises it with `args`; throws GameFrameworkException.
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow, const ObjectArray& args);
    bool UnregisterDebuggerWindow(const std::string& path) { return m_DebuggerWindowRoot->UnregisterDebuggerWindow(path); }
    IDebuggerWindow* GetDebuggerWindow(const std::string& path) const { return m_DebuggerWindowRoot->GetDebuggerWindow(path); }
    bool SelectDebuggerWindow(const std::string& path) { return m_DebuggerWindowRoot->SelectDebuggerWindow(path); }
    /// The selected branch's per-frame update, while active.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    DebuggerWindowGroup* DebuggerWindowRoot() const { return m_DebuggerWindowRoot.get(); }
    bool ActiveWindow() const { return m_ActiveWindow; }
    void ActiveWindow(bool active) { m_ActiveWindow = active; }

private:
    std::shared_ptr<DebuggerWindowGroup> m_DebuggerWindowRoot;
    bool m_ActiveWindow = false;
};

} // namespace GameFramework::Debugger
