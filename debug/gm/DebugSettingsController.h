#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace CommonGameModule::GM {

/// The GM menu's owner on the GM object template.
class DebugSettingsController : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.GM.DebugSettingsController")

public:
    /// The main text input the page buttons read.
    engine::Ref<engine::InputField> textInputField;
};

} // namespace CommonGameModule::GM
