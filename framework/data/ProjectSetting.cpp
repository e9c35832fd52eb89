/*
 * Checks the raw language numbers and converts them to enum values, and registers the raw fields
 * by name with the type registry.
 */
#include "framework/data/ProjectSetting.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/CLog.h"

#include <string>

namespace GameFramework {

bool ProjectSetting::VerifyLangValue() {
    // Taken as unsigned, a negative default language is out of range as well.
    if (static_cast<std::uint32_t>(defaultLang) >= 15u) {
        CLog::Log("DefaultLang格式错误");
        return false;
    }
    if (langLibrary == 0 || langLibrary < -1 || langLibrary > 32766) {
        CLog::Log("LangLibrary格式错误" + std::to_string(langLibrary));
        return false;
    }
    // Reached only when both checks pass, so a refused record keeps its earlier typed values.
    m_defaultLang = static_cast<ELangType>(defaultLang);
    // -1 becomes all bits set, so HasLanguage holds for each language.
    m_langLibrary = static_cast<LocalELangLibrary>(static_cast<unsigned>(langLibrary));
    return true;
}

void ProjectSetting::RegisterType() {
    engine::TypeRegistry::Instance()
        .Register<ProjectSetting>()
        .Field("defaultLang", &ProjectSetting::defaultLang)
        .Field("langLibrary", &ProjectSetting::langLibrary);
}

} // namespace GameFramework
