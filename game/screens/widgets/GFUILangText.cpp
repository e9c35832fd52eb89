#include "game/screens/widgets/GFUILangText.h"

#include "engine/core/GameObject.h"
#include "framework/ui/GameFrameWorkLang.h"

namespace GameFramework {

void GFUILangText::Start() {
    m_text = GetGameObject()->GetComponent<engine::Text>();
    if (engine::Text* text = m_text.Get()) text->SetText(GameFrameWorkLang::Get(std::string_view(key)));
}

void GFUILangText::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    key = newKey;
    SetValue(GameFrameWorkLang::Get(std::string_view(key)));
}

std::string GFUILangText::GetValue() const {
    const engine::Text* text = m_text.Get();
    return text ? text->GetText() : std::string();
}

void GFUILangText::SetValue(const std::string& value) {
    if (!m_text) m_text = GetGameObject()->GetComponent<engine::Text>();
    if (engine::Text* text = m_text.Get()) text->SetText(value);
}

void GFUILangText::Refresh() { SetValue(GameFrameWorkLang::Get(std::string_view(key))); }

} // namespace GameFramework
