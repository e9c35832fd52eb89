/*
 * Value asks LangModule on each call, so the text follows a language change.
 */
#include "framework/ui/Lang.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"

namespace GameFramework {

std::string Lang::Value() const { return GameFrameEntry::GetModule<LangModule>()->Get(key); }

} // namespace GameFramework
