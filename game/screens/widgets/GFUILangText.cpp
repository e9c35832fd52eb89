/*
 * Looks up the built-in framework string for the key the component shows.
 */
#include "game/screens/widgets/GFUILangText.h"

#include "framework/ui/GameFrameWorkLang.h"

namespace GameFramework {

std::string GFUILangText::TextOf(const std::string& key) { return GameFrameWorkLang::Get(std::string_view(key)); }

} // namespace GameFramework
