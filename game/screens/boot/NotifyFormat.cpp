/*
 * Chooses the text of a notification: the plain one, the one filled with arguments, or the
 * fallback.
 */
#include "game/screens/boot/NotifyFormat.h"

#include "framework/ui/LangModule.h"
#include "game/data/hub/MVRModule.h"

#include <algorithm>

namespace GMModule {

void NotifyFormat::SetLang(const std::string& key, const std::vector<std::string>& args) {
    fallbackKey = key;
    formatArgs = args;
}

std::string NotifyFormat::GetLang(const std::string& item) const {
    GameFramework::LangModule* lang = Proj_ylm::MVRModule::Lang();
    if (!lang) return item;
    std::string text = lang->Get(item);
    if (fallbackKey.empty()) return text;
    // Each "{" counts, so "{0} and {0}" needs two arguments although it names one placeholder.
    // Without a language module the key itself is returned.
    const auto braces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
    if (braces == formatArgs.size()) return lang->GetFormat(item, formatArgs);
    return lang->Get(fallbackKey);
}

} // namespace GMModule
