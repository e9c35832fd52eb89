#include "game/support/UILangText.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"

namespace Proj_ylm {

std::string UILangText::TextOf(const std::string& key) {
    return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->Get(key);
}

engine::Text* UILangText::TextComponent() {
    if (!m_text) m_text = GetGameObject()->GetComponent<engine::Text>();
    return m_text.Get();
}

void UILangText::Start() {
    if (engine::Text* text = TextComponent()) text->SetText(TextOf(key));
}

void UILangText::Refresh() { SetValue(TextOf(key)); }

std::string UILangText::GetValue() const {
    engine::Text* text = m_text.Get();
    if (!text) text = GetGameObject()->GetComponent<engine::Text>();
    return text ? text->GetText() : std::string();
}

void UILangText::SetValue(const std::string& value) {
    if (engine::Text* text = TextComponent()) text->SetText(value);
}

void UILangText::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    key = newKey;
    SetValue(TextOf(key));
}

} // namespace Proj_ylm
