#pragma once

#include "debug/gm/DebugMenu.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework::Utility {
struct CodeModule;
}
namespace engine {
struct TypeInfo;
}

namespace CommonGameModule::GM {

/// The DebugClass of a registered type, its own or the nearest registered base's; null for none.
const DebugClass* FindDebugClass(const engine::TypeInfo& type);
/// The member table of a page's registered type; null when the type declares none.
const DebugMemberTable* MembersOf(const DebugMenu& page);

/// Creates the game's side page, left when `isLeft`, for a type marked as a side panel.
using SidePageFactory = std::function<std::unique_ptr<DebugMenu>(bool isLeft)>;

/// The pages found in a code module, in the module's type order.
struct DiscoveredMenus {
    std::vector<std::unique_ptr<DebugMenu>> Menus;
    DebugMenu* Left = nullptr;
    DebugMenu* Right = nullptr;
};

/// Creates one page per type of `module` carrying a DebugClass: the side page from
/// `sidePages` for a side-panel marker, else the marked type; each takes the marker's
/// Sequence. Throws GameFrameworkException when a page cannot be created.
DiscoveredMenus DiscoverMenus(const GameFramework::Utility::CodeModule& module, const SidePageFactory& sidePages);

/// A page's tab: the caption of its class's own DebugClass (the class name without one) and
/// whether it is a side page, which gets no tab.
struct DebugTabInfo {
    std::string Caption;
    bool IsSidePage = false;
};
DebugTabInfo TabInfoOf(const DebugMenu& page);

/// A toggle's caption: FieldName when set and not empty, else the member's name.
std::string ToggleCaption(const DebugMemberInfo& member);
/// The upper-case letters of a name, in order: a slider row's caption.
std::string CapitalsOf(const std::string& name);
/// A live label's text: LabelName, one space, ":[", the value or "null", "]".
std::string LabelText(const DebugMemberInfo& member, const DebugMenu& page);

/// The menu's pages in display order and their marked members, as the view builds rows from.
class DebugMenuTables {
public:
    std::vector<DebugMenu*> Menus;
    std::map<const DebugMenu*, std::vector<const DebugMethodInfo*>> Buttons;
    std::map<const DebugMenu*, std::vector<const DebugMemberInfo*>> CheckBoxes;
    std::map<const DebugMenu*, std::vector<const DebugMemberInfo*>> Sliders;
    std::map<const DebugMenu*, std::vector<const DebugMemberInfo*>> Labels;
    std::map<const DebugMenu*, const std::vector<std::string>*> ShowLabels;
    /// Every mini-panel method and the page of each, same index.
    std::vector<const DebugMethodInfo*> MiniButton;
    std::vector<DebugMenu*> MiniButtonObj;

    /// `pages` ordered by Sequence (stable) become Menus; then the tables are filled.
    void Repopulate(const std::vector<DebugMenu*>& pages);
    /// Fills the tables for the current Menus.
    void Repopulate();
};

} // namespace CommonGameModule::GM
