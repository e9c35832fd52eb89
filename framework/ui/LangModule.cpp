/*
 * Chooses the start language, then answers text and image lookups by key from two tables filled on
 * first use. Lookups need Init to have run, since it creates the tables. The current language is
 * held in m_langType for lookups and in LangTypeStatic, which aliases GlobalData, for the
 * framework's own texts. A lookup loads its table if needed, finds the row by key and takes the
 * column numbered like the language. Get with an explicit language returns the text as stored,
 * while the other text getters also convert line breaks. Misses give back the key, or a pair of
 * empty strings for images.
 */
#include "framework/ui/LangModule.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/ConfigRead.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/SdkServices.h"
#include "framework/ui/UIModule.h"

namespace GameFramework {

namespace {
std::string Bool(bool b) { return b ? "True" : "False"; }
} // namespace

// ---- Module contract ------------------------------------------------------------------------

void LangModule::Init(const ObjectArray& /*args*/) {
    // Replaces any table already held and leaves the read flags alone, so SetLangData and
    // SetImageData belong after Init.
    m_langTable.emplace();
    m_imageTable.emplace();
    FinishInit();
}

void LangModule::Shutdown() {
    // The optional stays engaged, so a later Get finds an empty table and returns the key without
    // reporting an error.
    if (m_langTable) m_langTable->clear();
}

// ---- Start language -------------------------------------------------------------------------

void LangModule::SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang) {
    GlobalData::localELangLibrary = library;
    GlobalData::appDefaultLangType = defaultLang;
    // Has to precede CheckIsChinaPhone, which reads the LangTypeStatic value set in here.
    m_langType = GetAPPLangType(library, defaultLang);
    CheckIsChinaPhone();
}

std::optional<ELangType> LangModule::LanguageOfDeviceCode(int code) {
    using L = ELangType;
    // Indexed by device code: 11 gives JA, 6 and 7 both give SP, and 18 has no language.
    static const std::optional<ELangType> table[30] = {
        L::EN, L::ZH_CN, L::ZH_TW, L::Fr, L::It, L::Ge, L::SP, L::SP, L::Nl, L::RU,
        L::KO, L::JA,    L::Hu,    L::Po, L::AR, L::Nb, L::PL, L::Tr, std::nullopt, L::Ro,
        std::nullopt, std::nullopt, L::In, L::Vi, std::nullopt, L::Ma, L::Th, L::Sv, L::Fi, L::Cs};
    if (code < 0 || code >= 30) return std::nullopt;
    return table[code];
}

ELangType LangModule::GetAPPLangType(LocalELangLibrary library, ELangType defaultLang) {
    // Valid project settings override both arguments, and the overriding values are what
    // s_defaultLang and s_langLibrary keep for SetLangType.
    if (AppSetting::PSetting && AppSetting::PSetting->VerifyLangValue()) {
        defaultLang = AppSetting::PSetting->DefaultLang();
        library = AppSetting::PSetting->LangLibrary();
        CLog::LangLog("使用工程配置文件里面填写的语言设置：DefaultLang=[" + ELangTypeName(defaultLang) + "] LangLibrary=[" +
                      LocalELangLibraryName(library) + "]");
    }
    s_defaultLang = defaultLang;
    s_langLibrary = library;
    // -1 marks that no choice was stored. A stored choice skips the device and library checks
    // below; SetLangType stores one only after its own library check.
    const int stored = engine::PlayerPrefs::GetInt("ELangType", -1);
    CLog::LangLog("检查APP 是否主动设置过语言=[" + Bool(stored != -1) + "]");
    ELangType result;
    if (stored != -1) {
        CLog::LangLog("APP主动设置的语言:" + std::to_string(stored));
        result = static_cast<ELangType>(stored);
    } else {
        const int code = SdkServices::Get().GetLocaleLanguageCode();
        CLog::LangLog("系统语言：" + std::to_string(code));
        std::optional<ELangType> lang = LanguageOfDeviceCode(code);
        // An unknown device code is tested as EN, but ends at the default language whether or not
        // the library has EN.
        LocalELangLibrary bit = lang ? LibraryBit(*lang) : LocalELangLibrary::EN;
        if (!lang || *lang == defaultLang) {
            CLog::LangLog("不属于5大语言，使用默认语言：" + ELangTypeName(defaultLang));
            result = defaultLang;
        } else {
            result = *lang;
        }
        // The device language is used only if the library has it. With a library of EN and ZH_TW
        // and default EN, a JA device gets EN, while a ZH_CN device gets ZH_TW.
        if (!HasBit(library, bit)) {
            engine::Debug::Log("本地未配置" + LocalELangLibraryName(bit) + "语言库，准备回退到默认语言库--" + ELangTypeName(defaultLang));
            ELangType fallback = defaultLang;
            if (HasBit(library, LocalELangLibrary::ZH_TW) && bit == LocalELangLibrary::ZH_CN) {
                fallback = ELangType::ZH_TW;
                engine::Debug::Log("本地配置繁体语言库，简体手机使用繁体语言库");
            }
            CLog::LangLog("本地版本库没有当前语言[" + LocalELangLibraryName(bit) + "]：回退到默认语言[" + ELangTypeName(fallback) + "]");
            result = fallback;
        }
    }
    LangTypeStatic = result;
    CLog::LangLog("APP语言环境为:" + ELangTypeName(result));
    return result;
}

bool LangModule::CheckIsChinaPhone() {
    const int region = SdkServices::Get().GetSystemLanguage();
    engine::Debug::Log("是否为简体地区：" + Bool(region == 1));
    engine::Debug::Log("是否为简体语言：" + Bool(LangTypeStatic == ELangType::ZH_CN));
    // The flag starts true and is only ever cleared here, so a later call cannot turn it back on.
    if (region != 1 || LangTypeStatic != ELangType::ZH_CN) IsChinaPhone = false;
    return IsChinaPhone;
}

// ---- Current language -----------------------------------------------------------------------

void LangModule::SetLangType(ELangType value) {
    // Choosing the language already in use returns early: no refresh, and nothing is stored.
    if (value == m_langType) return;
    if (!HasBit(s_langLibrary, LibraryBit(value))) {
        CLog::LangLog("当前选择的语言，本地没有相应的语言库，即将使用默认语言");
        m_langType = s_defaultLang;
        return;
    }
    m_langType = value;
    LangTypeStatic = value;
    // Runs after both language variables are set, so texts refreshed here already read the new
    // language. The UI module may be absent.
    if (UIModule* ui = GameFrameEntry::HaveModule<UIModule>()) ui->RefreshLang();
    engine::PlayerPrefs::SetInt("ELangType", static_cast<int>(value));
    engine::PlayerPrefs::Save();
    CLog::LangLog("主动设置语言=" + ELangTypeName(value));
}

// ---- Tables ---------------------------------------------------------------------------------

namespace {
// Reads `config` into `table` once: rows keyed by id, a repeated id logged with the table's
// `label`. Without the configuration bundle nothing is read and it is tried again next time.
template <class Row, class Table>
void LoadTableOnce(bool& loaded, std::optional<Table>& table, const char* config, const char* log, const char* label) {
    if (loaded || !table) return;
    // Either source is enough to go on. The return leaves `loaded` false, which is what makes the
    // next lookup try again.
    if (!ConfigRead::configRes && !ConfigRead::isUseNewRes()) {
        CLog::Error("Lang:配置文件AB资源为null");
        return;
    }
    CLog::LangLog(log);
    if (auto rows = ConfigRead::readConfigList<Row>(config))
        for (const auto& row : *rows) {
            if (!row) continue;
            // emplace never overwrites, so the first row with an id wins and later ones are only
            // logged.
            if (!table->emplace(row->id, row).second) CLog::Error(std::string("表[") + label + "]中有相同键(" + row->id + ")");
        }
    loaded = true;
}
} // namespace

void LangModule::LoadLangTable() {
    // Before Init there is no table to read into: Get reports the empty collection.
    LoadTableOnce<LangData>(m_langLoaded, m_langTable, "LanguageConfig", "Lang:设置多语言数据", "语言表");
}

void LangModule::LoadImageTable() {
    LoadTableOnce<ImageData>(m_imageLoaded, m_imageTable, "MLanguageImageConfig", "Lang:设置多语言数据图片", "多语言图片表");
}

void LangModule::SetLangData(std::optional<LangTable> table) {
    // Passing none keeps the present table, but the flag below still stops LoadLangTable from
    // reading the configuration.
    if (table) m_langTable = std::move(table);
    m_langLoaded = true;
}

void LangModule::SetImageData(std::optional<ImageTable> table) {
    // Passing none removes the table, after which each image lookup returns the empty pair.
    m_imageTable = std::move(table);
    m_imageLoaded = true;
}

// ---- Lookups --------------------------------------------------------------------------------

bool LangModule::HasText(const std::string& key) {
    LoadLangTable();
    return m_langTable && m_langTable->contains(key);
}

std::string LangModule::Get(const std::string& key, ELangType lang) {
    LoadLangTable();
    if (!m_langTable) {
        SdkServices::Get().Reportclient_error(1003, "多语言集合为空");
        return key;
    }
    auto it = m_langTable->find(key);
    if (it == m_langTable->end()) return key;
    // LoadTableOnce skips null rows, so one can only come from a table given to SetLangData.
    if (!it->second) {
        SdkServices::Get().Reportclient_error(1004, "多语言配置为空，当前语种" + ELangTypeName(lang));
        return key;
    }
    const std::string* column = it->second->Column(static_cast<int>(lang));
    // Only a language number outside the columns falls back to the key; an empty cell is returned
    // as an empty string.
    return column ? *column : key;
}

std::string LangModule::Get(const std::string& key) { return ReplaceLineBreaks(Get(key, m_langType)); }

std::string LangModule::ReplaceLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes first so that a backslash at the very end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string LangModule::FormatText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i);
            std::string inner = close == std::string::npos ? std::string() : format.substr(i + 1, close - i - 1);
            // Anything after a comma or colon is dropped: "{0:N2}" inserts argument 0 unformatted.
            std::string digits = inner.substr(0, inner.find_first_of(",:"));
            // At most five digits are accepted, which keeps stoul within range. Other brace
            // content, or a brace never closed, is copied literally.
            bool numeric = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6;
            if (numeric) {
                std::size_t index = std::stoul(digits);
                // A missing argument is left as written rather than failing the whole text.
                out += index < args.size() ? args[index] : format.substr(i, close - i + 1);
                i = close;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

std::string LangModule::GetFormat(const std::string& key, ELangType lang, const std::vector<std::string>& args) {
    std::string text = ReplaceLineBreaks(Get(key, lang));
    // An empty cell needs no formatting.
    if (text.empty()) return text;
    return FormatText(text, args);
}

std::string LangModule::GetFormat(const std::string& key, const std::vector<std::string>& args) {
    return GetFormat(key, m_langType, args);
}

const std::vector<std::string>& LangModule::GetImageData(const std::string& key, ELangType lang) {
    LoadImageTable();
    // The shared fallback holds two empty strings, so reading a sprite and an atlas name from a
    // miss stays in bounds. Results are references into the table and end with it when
    // SetImageData replaces it.
    if (!m_imageTable) return m_emptyImage;
    auto it = m_imageTable->find(key);
    if (it == m_imageTable->end() || !it->second) return m_emptyImage;
    const ImageData::Names* column = it->second->Column(static_cast<int>(lang));
    return column ? *column : m_emptyImage;
}

const std::vector<std::string>& LangModule::GetImageData(const std::string& key) { return GetImageData(key, m_langType); }

} // namespace GameFramework
