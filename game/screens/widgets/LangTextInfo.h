#pragma once

#include "engine/core/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace RQDFramework::UI {

/// Key and switches of the language text on the same object.
class LangTextInfo : public engine::Behaviour {
    ENGINE_TYPE("RQDFramework.UI.LangTextInfo")

public:
    std::string key;  ///< key into the language table
    /// Format arguments; none means the text is shown unformatted.
    std::optional<std::vector<std::string>> args;
    bool isLockText = false;  ///< the text is never replaced from the table
    bool isLockFont = false;  ///< the font is never replaced by the language's font
};

} // namespace RQDFramework::UI
