#pragma once

#include "framework/data/GameFrameWorkLangKey.h"
#include "framework/data/GFLanguageConfig.h"
#include "framework/data/LangTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// Texts the framework and the SDK layer show themselves: a built-in table of 18 keys in five
/// languages, and the keyed table "Config/GFLanguageConfig" among the built-in resources
/// (read once, on the first string lookup). Both follow the language the localisation module chose
/// (GlobalData::LangTypeStatic).
class GameFrameWorkLang {
public:
    /// Built-in text in the current language (English for languages past the fifth).
    static std::string Get(GameFrameWorkLangKey key);
    /// Keyed text in the current language with each two-character "\n" turned into a line
    /// break; the key itself when missing.
    static std::string Get(std::string_view key);
    /// Keyed text in `lang` as stored; the key when missing, none when the row has no text.
    static std::optional<std::string> Get(std::string_view key, ELangType lang);

    /// Forgets the keyed table so the next lookup reads it again (tests).
    static void ResetForTests();

private:
    static GameFrameWorkLang& GetInstance();
    void LoadConfig();

    std::map<std::string, std::shared_ptr<GFLanguageConfig>, std::less<>> m_configs;
    static inline std::unique_ptr<GameFrameWorkLang> s_instance;
};

} // namespace GameFramework
