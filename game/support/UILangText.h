#pragma once

#include "game/support/LangTextBase.h"

#include <string>

namespace Proj_ylm {

/// Shows the language table's text for `key` in the current language, and follows language
/// changes.
class UILangText : public LangTextBase<UILangText> {
    ENGINE_TYPE("Proj_ylm.UILangText")

public:
    /// Language key of the text.
    std::string key;

protected:
    /// A key the table lacks is named with its template and element, then shown as is.
    void Start() override;

private:
    friend class LangTextBase<UILangText>;
    void NameMissingKey() const;
    static std::string TextOf(const std::string& key);
};

} // namespace Proj_ylm
