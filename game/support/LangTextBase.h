#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/IUILang.h"

#include <string>

namespace Proj_ylm {

/// The body every language text shares: `Derived` holds the public `key` (a serialised field)
/// and gives its text with a static `TextOf(key)`; the object's text component shows it.
template <class Derived>
class LangTextBase : public engine::Behaviour, public GameFramework::IUILang {
public:
    const std::string& GetKey() const override { return Self().key; }
    /// A different key is stored and its text shown.
    void SetKey(const std::string& newKey) override {
        if (newKey == Self().key) return;
        Self().key = newKey;
        Refresh();
    }
    /// The text shown; empty without a text component.
    std::string GetValue() const override {
        const engine::Text* text = m_text.Get();
        if (!text) text = GetGameObject()->GetComponent<engine::Text>();
        return text ? text->GetText() : std::string();
    }
    void SetValue(const std::string& value) override {
        if (!m_text) m_text = GetGameObject()->GetComponent<engine::Text>();
        if (engine::Text* text = m_text.Get()) text->SetText(value);
    }
    void Refresh() override { SetValue(Derived::TextOf(Self().key)); }

protected:
    void Start() override { Refresh(); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    engine::Ref<engine::Text> m_text;
};

} // namespace Proj_ylm
