#pragma once

#include "debug/debugger/IDebuggerWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace GameFramework::Debugger {

/// A page that holds named child pages and remembers one selected child.
class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    virtual int DebuggerWindowCount() const = 0;
    virtual int SelectedIndex() const = 0;
    virtual void SelectedIndex(int index) = 0;
    /// The selected child, or null.
    virtual IDebuggerWindow* SelectedWindow() const = 0;
    /// The children's names in order.
    virtual std::vector<std::string> GetDebuggerWindowNames() const = 0;
    /// The page at the slash-separated `path` below this group, or null.
    virtual IDebuggerWindow* GetDebuggerWindow(const std::string& path) const = 0;
    /// Adds the page at `path`, creating groups on the way; throws GameFrameworkException.
    virtual void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow) = 0;
};

} // namespace GameFramework::Debugger
