/*
 * Implements the page tree by recursion: each group handles the first name of a path and passes
 * the rest to the child group of that name. Registration creates missing groups on the way, while
 * lookup, selection and removal fail on them. Enter, leave and update calls go only to the
 * selected child, so through nested groups they reach just the page on the selected branch.
 */
#include "debug/debugger/DebuggerWindowGroup.h"

#include "framework/kernel/GameFrameworkException.h"

namespace GameFramework::Debugger {

// "a/b/c" gives head "a" and rest "b/c". "a" and "a/" return false and leave both outputs
// untouched, so the callers treat "a/" as one whole name. When it returns true, rest is not empty.
bool DebuggerWindowGroup::SplitPath(const std::string& path, std::string& head, std::string& rest) {
    const auto slash = path.find('/');
    if (slash == std::string::npos || slash + 1 == path.size()) return false;
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
    return true;
}

// The range is tested here because the index setter stores any value; an empty group with index 0
// also ends up with null.
IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= DebuggerWindowCount()) return nullptr;
    return m_DebuggerWindows[static_cast<size_t>(m_SelectedIndex)].second.get();
}

IDebuggerWindow* DebuggerWindowGroup::FindChild(const std::string& name) const {
    for (const auto& [childName, window] : m_DebuggerWindows)
        if (childName == name) return window.get();
    return nullptr;
}

// Null both when no child has the name and when that child is a plain page.
DebuggerWindowGroup* DebuggerWindowGroup::FindGroup(const std::string& name) const { return dynamic_cast<DebuggerWindowGroup*>(FindChild(name)); }

// The index stays as it was when the name is not found.
bool DebuggerWindowGroup::SelectChild(const std::string& name) {
    for (size_t i = 0; i < m_DebuggerWindows.size(); ++i)
        if (m_DebuggerWindows[i].first == name) {
            m_SelectedIndex = static_cast<int>(i);
            return true;
        }
    return false;
}

void DebuggerWindowGroup::RefreshWindowNames() {
    m_DebuggerWindowNames.clear();
    for (const auto& child : m_DebuggerWindows) m_DebuggerWindowNames.push_back(child.first);
}

void DebuggerWindowGroup::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow) {
    if (path.empty()) throw GameFrameworkException("Path is invalid.");
    std::string head, rest;
    if (SplitPath(path, head, rest)) {
        IDebuggerWindow* child = FindChild(head);
        // The new group joins the list before the rest is registered in it. "a/b/c" in an empty
        // tree makes group a here, group b inside it by recursion, and c as the page.
        if (!child) {
            auto group = std::make_shared<DebuggerWindowGroup>();
            m_DebuggerWindows.emplace_back(head, group);
            RefreshWindowNames();
            group->RegisterDebuggerWindow(rest, std::move(debuggerWindow));
            return;
        }
        auto* group = dynamic_cast<DebuggerWindowGroup*>(child);
        // A plain page cannot also hold children: with a page "a" in place, registering "a/b"
        // throws.
        if (!group) throw GameFrameworkException("Debugger window has been registered, can not create debugger window group.");
        group->RegisterDebuggerWindow(rest, std::move(debuggerWindow));
        return;
    }
    if (FindChild(path)) throw GameFrameworkException("Debugger window has been registered.");
    m_DebuggerWindows.emplace_back(path, std::move(debuggerWindow));
    RefreshWindowNames();
}

// A path that ends at a group returns the group itself.
IDebuggerWindow* DebuggerWindowGroup::GetDebuggerWindow(const std::string& path) const {
    if (path.empty()) return nullptr;
    std::string head, rest;
    if (SplitPath(path, head, rest)) {
        const DebuggerWindowGroup* group = FindGroup(head);
        return group ? group->GetDebuggerWindow(rest) : nullptr;
    }
    return FindChild(path);
}

bool DebuggerWindowGroup::SelectDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    std::string head, rest;
    if (SplitPath(path, head, rest)) {
        DebuggerWindowGroup* group = FindGroup(head);
        if (!group) return false;
        // Each level selects its own child, so the whole branch down to the page is the one shown.
        SelectChild(head);
        return group->SelectDebuggerWindow(rest);
    }
    return SelectChild(path);
}

bool DebuggerWindowGroup::UnregisterDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    std::string head, rest;
    if (SplitPath(path, head, rest)) {
        DebuggerWindowGroup* group = FindGroup(head);
        return group && group->UnregisterDebuggerWindow(rest);
    }
    for (auto it = m_DebuggerWindows.begin(); it != m_DebuggerWindows.end(); ++it) {
        if (it->first != path) continue;
        // This copy keeps the page alive after the erase until its Shutdown has run. The page is
        // already out of the list by then, and the loop must end here because the erase
        // invalidated the iterator.
        std::shared_ptr<IDebuggerWindow> window = it->second;
        m_DebuggerWindows.erase(it);
        window->Shutdown();
        RefreshWindowNames();
        return true;
    }
    return false;
}

void DebuggerWindowGroup::Shutdown() {
    // A child's shutdown may not change this list under the walk.
    const auto children = m_DebuggerWindows;
    for (const auto& child : children) child.second->Shutdown();
    m_DebuggerWindows.clear();
}

void DebuggerWindowGroup::OnEnter() {
    if (IDebuggerWindow* w = SelectedWindow()) w->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
    if (IDebuggerWindow* w = SelectedWindow()) w->OnLeave();
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (IDebuggerWindow* w = SelectedWindow()) w->OnUpdate(elapseSeconds, realElapseSeconds);
}

} // namespace GameFramework::Debugger
