#pragma once

#include "framework/data/GlobalData.h"
#include "framework/data/LangTypes.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/ui/LangData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

/// The localisation module: decides the language at start (project settings, the stored
/// choice "ELangType", the device language within the build's language library), answers
/// texts of "LanguageConfig" and images of "MLanguageImageConfig" (read on first use), and
/// changes the language on request, refreshing every localised UI text and storing the choice.
class LangModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.LangModule")

public:
    using LangTable = std::map<std::string, std::shared_ptr<LangData>, std::less<>>;
    using ImageTable = std::map<std::string, std::shared_ptr<ImageData>, std::less<>>;

    // Module contract
    int Priority() const override { return ModulePriority::LangModule; }
    /// Makes both tables empty and completes.
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    /// Empties the text table (it stays marked as read).
    void Shutdown() override;

    // Start language
    /// Stores the shipped library and default, sets the start language and checks the region.
    void SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang);
    static ELangType GetAPPLangType(LocalELangLibrary library, ELangType defaultLang);
    static bool CheckIsChinaPhone();
    /// The language and its library bit of a device language code; none for codes without one.
    static std::optional<ELangType> LanguageOfDeviceCode(int code);

    // Current language
    ELangType LangType() const { return m_langType; }
    /// Changes the language when the library has it (refresh, store "ELangType"); otherwise
    /// this module falls back to the default language and nothing else changes.
    void SetLangType(ELangType value);

    // Lookups
    /// The text table holds a row for `key`.
    bool HasText(const std::string& key);
    std::string Get(const std::string& key, ELangType lang);
    /// In the current language, with each two-character "\n" turned into a line break.
    std::string Get(const std::string& key);
    std::string GetFormat(const std::string& key, ELangType lang, const std::vector<std::string>& args);
    std::string GetFormat(const std::string& key, const std::vector<std::string>& args);
    const std::vector<std::string>& GetImageData(const std::string& key, ELangType lang);
    const std::vector<std::string>& GetImageData(const std::string& key);
    /// Replaces the text table when given; it counts as read either way.
    void SetLangData(std::optional<LangTable> table);
    /// Replaces the image table (also with none) and counts it as read.
    void SetImageData(std::optional<ImageTable> table);

    /// Turns each two-character "\n" into a line break.
    static std::string ReplaceLineBreaks(std::string text);
    /// Composite formatting: "{0}", "{1}", ... replaced by the arguments; "{{" and "}}" are braces.
    static std::string FormatText(const std::string& format, const std::vector<std::string>& args);

    // Process-wide state
    /// The language chosen at start or set later (kept in GlobalData for the framework's own texts).
    static inline ELangType& LangTypeStatic = GlobalData::LangTypeStatic;
    static inline bool IsChinaPhone = true;
    static inline ELangType s_defaultLang = ELangType::EN;
    static inline LocalELangLibrary s_langLibrary = LocalELangLibrary::EN;

private:
    void LoadLangTable();
    void LoadImageTable();

    ELangType m_langType = ELangType::EN;
    std::optional<LangTable> m_langTable;
    std::optional<ImageTable> m_imageTable;
    bool m_langLoaded = false;
    bool m_imageLoaded = false;
    std::vector<std::string> m_emptyImage{"", ""};
};

} // namespace GameFramework
