#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/IUILang.h"

#include <string>

namespace GameFramework {

/// Shows one of the framework's built-in strings, by key, on the text of its object.
class GFUILangText : public engine::Behaviour, public IUILang {
    ENGINE_TYPE("GameFramework.GFUILangText")

public:
    std::string key;

    const std::string& GetKey() const override { return key; }
    void SetKey(const std::string& newKey) override;
    /// The text's string; empty without a text component.
    std::string GetValue() const override;
    void SetValue(const std::string& value) override;
    void Refresh() override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> m_text;
};

} // namespace GameFramework
