/*
 * Finds the marked page classes of a module, creates their pages and sorts the marked members into
 * the tables the view builds rows from. DiscoverMenus owns the new pages through its result, while
 * DebugMenuTables holds plain pointers to them and to member entries of the registered types. The
 * pages must therefore outlive the tables. Tab order comes from the Sequence copied at discovery,
 * so it has to be set before Repopulate sorts.
 */
#include "debug/gm/DebugMenuCatalog.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/AssemblyUtility.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <cctype>

namespace CommonGameModule::GM {

const DebugClass* FindDebugClass(const engine::TypeInfo& type) {
    const auto& registry = engine::TypeRegistry::Instance();
    // The walk starts at the type itself, so its own marker wins over an inherited one. It ends at
    // an empty base name or at a base that is not registered.
    for (const engine::TypeInfo* t = &type; t; t = t->baseName.empty() ? nullptr : registry.Find(t->baseName))
        if (const auto* marker = t->GetAttribute<DebugClass>()) return marker;
    return nullptr;
}

const DebugMemberTable* MembersOf(const DebugMenu& page) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(page.GetTypeName());
    return type ? type->GetAttribute<DebugMemberTable>() : nullptr;
}

DiscoveredMenus DiscoverMenus(const GameFramework::Utility::CodeModule& module, const SidePageFactory& sidePages) {
    const auto& registry = engine::TypeRegistry::Instance();
    DiscoveredMenus found;
    for (const engine::TypeInfo* type : module.types) {
        const DebugClass* marker = FindDebugClass(*type);
        if (!marker) continue;
        std::unique_ptr<DebugMenu> page;
        bool side = marker->IsLeftPanel || marker->IsRightPanel;
        if (side) {
            if (sidePages) page = sidePages(marker->IsLeftPanel);
        } else if (auto created = registry.Create(type->fullName)) {
            if (auto* menu = dynamic_cast<DebugMenu*>(created.get())) {
                // Ownership moves only after the cast succeeds. If it fails, `created` still
                // deletes the object and `page` stays null, which leads to the throw below.
                created.release();
                page.reset(menu);
            }
        }
        if (!page) throw GameFramework::GameFrameworkException("Can not create debug menu '" + type->fullName + "'.");
        // Taken before the move below; the page itself stays where it is, so the pointer remains
        // valid while Menus owns it.
        if (marker->IsLeftPanel) found.Left = page.get();
        else if (marker->IsRightPanel) found.Right = page.get();
        page->Sequence = marker->Sequence;
        found.Menus.push_back(std::move(page));
    }
    return found;
}

DebugTabInfo TabInfoOf(const DebugMenu& page) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(page.GetTypeName());
    const DebugClass* own = type ? type->GetAttribute<DebugClass>() : nullptr;
    const DebugClass* any = type ? FindDebugClass(*type) : nullptr;
    DebugTabInfo info;
    // The caption is not inherited but the side-page flag is: an unmarked class derived from a
    // marked one shows its own short name.
    info.Caption = own ? own->TabName : std::string(engine::ShortTypeName(page.GetTypeName()));
    info.IsSidePage = any && (any->IsLeftPanel || any->IsRightPanel);
    return info;
}

std::string ToggleCaption(const DebugMemberInfo& member) {
    return member.Field && !member.Field->FieldName.empty() ? member.Field->FieldName : member.Name;
}

// "MoveSpeed" gives "MS"; a name without capitals gives an empty caption.
std::string CapitalsOf(const std::string& name) {
    std::string out;
    for (char c : name)
        if (std::isupper(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string LabelText(const DebugMemberInfo& member, const DebugMenu& page) {
    std::string text = member.Label ? member.Label->LabelName + " " : std::string();
    return text + ":[" + (member.Get ? DebugValueText(member.Get(page)) : "null") + "]";
}

void DebugMenuTables::Repopulate(const std::vector<DebugMenu*>& pages) {
    Menus = pages;
    // Pages with equal Sequence, such as those left at LastSequence, keep their incoming order.
    std::stable_sort(Menus.begin(), Menus.end(), [](const DebugMenu* a, const DebugMenu* b) { return a->Sequence < b->Sequence; });
    Repopulate();
}

void DebugMenuTables::Repopulate() {
    // Entries are compared by address, so filling the tables again for the same pages adds no
    // second row.
    auto addOnce = [](auto& list, auto* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    };
    for (DebugMenu* page : Menus) {
        ShowLabels.try_emplace(page, &page->Labels);
        const DebugMemberTable* table = MembersOf(*page);
        if (!table) continue;
        for (const DebugMethodInfo& m : table->Methods) {
            if (!m.Marker) continue;
            addOnce(Buttons[page], &m);
            // Both lists grow together, since a mini button finds its page by the same index.
            if (m.IsMini && std::find(MiniButton.begin(), MiniButton.end(), &m) == MiniButton.end()) {
                MiniButton.push_back(&m);
                MiniButtonObj.push_back(page);
            }
        }
        for (const auto* members : {&table->Fields, &table->Properties})
            for (const DebugMemberInfo& m : *members) {
                if (m.Field) {
                    if (m.Kind == DebugMemberKind::Bool) addOnce(CheckBoxes[page], &m);
                    else if (m.Kind == DebugMemberKind::Int || m.Kind == DebugMemberKind::Float) addOnce(Sliders[page], &m);
                }
                if (m.Label) addOnce(Labels[page], &m);
            }
    }
}

} // namespace CommonGameModule::GM
