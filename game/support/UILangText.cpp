#include "game/support/UILangText.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"

namespace Proj_ylm {

std::string UILangText::TextOf(const std::string& key) {
    return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->Get(key);
}

} // namespace Proj_ylm
