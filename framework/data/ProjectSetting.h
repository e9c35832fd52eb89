#pragma once

#include "engine/core/Reflectable.h"
#include "framework/data/LangTypes.h"

#include <cstdint>

namespace GameFramework {

/// The language settings of the project file "ProjectSetting.json", e.g.
/// {"defaultLang":2,"langLibrary":5}; other keys are ignored. The raw fields are mapped from
/// JSON by name; the typed properties are set only by VerifyLangValue.
class ProjectSetting : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.ProjectSetting")

public:
    /// Default language, an ELangType value (JSON key "defaultLang").
    std::int32_t defaultLang = 0;
    /// Shipped language tables, LocalELangLibrary bits; -1 means all (JSON key "langLibrary").
    std::int32_t langLibrary = 0;

    /// The default language accepted by the last successful VerifyLangValue.
    ELangType DefaultLang() const { return m_defaultLang; }
    /// The language library accepted by the last successful VerifyLangValue.
    LocalELangLibrary LangLibrary() const { return m_langLibrary; }

    /// Checks the raw fields (default language 0..14; library -1 or 1..32766), logs a refused
    /// value and answers false; on success copies them into the typed properties.
    bool VerifyLangValue();

    /// Registers the record's fields for the JSON mapper (idempotent).
    static void RegisterType();

private:
    ELangType m_defaultLang = ELangType::ZH_CN;
    LocalELangLibrary m_langLibrary{};
};

} // namespace GameFramework
