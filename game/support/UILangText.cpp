#include "game/support/UILangText.h"

#include "engine/core/Transform.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIOutlet.h"

namespace Proj_ylm {

namespace {
GameFramework::LangModule* Langs() { return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>(); }
} // namespace

void UILangText::Start() {
    if (!Langs()->HasText(key)) NameMissingKey();
    LangTextBase<UILangText>::Start();
}

void UILangText::NameMissingKey() const {
    // The template is the nearest screen root above (the object with the screen's outlets), else
    // the topmost object; the element is the path below it.
    std::string path = GetGameObject()->GetName();
    engine::Transform* at = GetTransform()->GetParent();
    for (; at && at->GetParent() && !at->GetGameObject()->GetComponent<GameFramework::UIOutlet>(); at = at->GetParent())
        path = at->GetGameObject()->GetName() + "/" + path;
    const std::string templ = at ? at->GetGameObject()->GetName() : path;
    GameFramework::CLog::Error("模板" + templ + "的" + path + "使用的语言键不存在:" + key);
}

std::string UILangText::TextOf(const std::string& key) { return Langs()->Get(key); }

} // namespace Proj_ylm
