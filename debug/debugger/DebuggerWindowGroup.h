/*
 * Declares the tree node that keeps named child pages in registration order together with the
 * index of the selected one. Registration and removal rebuild a separate list of names, which the
 * toolbar code reads.
 */
#pragma once

#include "debug/debugger/IDebuggerWindowGroup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework::Debugger {

/// The window tree's group: an ordered list of named children.
class DebuggerWindowGroup final : public IDebuggerWindowGroup {
public:
    int DebuggerWindowCount() const override { return static_cast<int>(m_DebuggerWindows.size()); }
    int SelectedIndex() const override { return m_SelectedIndex; }
    // Stored without a range check; SelectedWindow answers null for an index outside the list.
    void SelectedIndex(int index) override { m_SelectedIndex = index; }
    IDebuggerWindow* SelectedWindow() const override;
    std::vector<std::string> GetDebuggerWindowNames() const override { return m_DebuggerWindowNames; }
    IDebuggerWindow* GetDebuggerWindow(const std::string& path) const override;
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow) override;
    bool UnregisterDebuggerWindow(const std::string& path);
    bool SelectDebuggerWindow(const std::string& path);

    void Initialize(const ObjectArray&) override {}
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // A group has no content of its own: its toolbar is drawn by the overlay, which then draws the
    // selected child.
    void OnDraw() override {}

    /// Splits at the first "/" unless it is missing or last: (head, rest); false for a single name.
    static bool SplitPath(const std::string& path, std::string& head, std::string& rest);

private:
    IDebuggerWindow* FindChild(const std::string& name) const;
    DebuggerWindowGroup* FindGroup(const std::string& name) const;
    bool SelectChild(const std::string& name);
    void RefreshWindowNames();

    // Names are unique within a group, as registration throws on a repeated one. The order is also
    // the toolbar's order, and m_SelectedIndex points into it.
    std::vector<std::pair<std::string, std::shared_ptr<IDebuggerWindow>>> m_DebuggerWindows;
    int m_SelectedIndex = 0;
    // Holds the names of m_DebuggerWindows at the same positions; RefreshWindowNames rebuilds it.
    std::vector<std::string> m_DebuggerWindowNames;
};

} // namespace GameFramework::Debugger
