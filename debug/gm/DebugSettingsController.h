#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "debug/gm/DebugMenu.h"
#include "engine/ui/InputField.h"

#include <optional>
#include <string_view>

namespace CommonGameModule::GM {

/// The GM menu's owner on the GM object template.
class DebugSettingsController : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.GM.DebugSettingsController")

public:
    /// The main text input the page buttons read.
    engine::Ref<engine::InputField> textInputField;

    /// The menu's stored layout, set by GetLocalData.
    std::optional<DebugMenuData> LocalData;
    static constexpr std::string_view LocalDataKey = "GM.LocalData";

    /// Reads the stored layout; when none is stored, the screen's size and rows 50 high are
    /// stored. A stored text that cannot be read gives those defaults and a warning, and stays.
    void GetLocalData();
    /// Stores LocalData as JSON; without it logs an error and stores nothing.
    void SaveLocalData();
};

} // namespace CommonGameModule::GM
