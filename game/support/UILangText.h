#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/IUILang.h"

#include <string>

namespace Proj_ylm {

/// Shows the language table's text for `key` in the current language, and follows language
/// changes.
class UILangText : public engine::Behaviour, public GameFramework::IUILang {
    ENGINE_TYPE("Proj_ylm.UILangText")

public:
    /// Language key of the text.
    std::string key;

    const std::string& GetKey() const override { return key; }
    /// A different key is stored and its text shown.
    void SetKey(const std::string& newKey) override;
    /// The text shown; empty without a text component.
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    void Start() override;

private:
    engine::Text* TextComponent();
    static std::string TextOf(const std::string& key);

    engine::Ref<engine::Text> m_text;
};

} // namespace Proj_ylm
