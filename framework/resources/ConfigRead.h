#pragma once
// Sections: state; keyed readers; row and list readers; raw records; completion; text to rows.

#include "engine/routine/Task.h"
#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigTableText.h"
#include "framework/data/UnSerialization.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

class ResourcesInfo;

/// The text of a table asset as its source holds it, not copied; valid while this lives.
class ConfigText {
public:
    ConfigText(std::string_view text, std::shared_ptr<const void> holder) : m_text(text), m_holder(std::move(holder)) {}
    operator std::string_view() const { return m_text; }
    std::string_view View() const { return m_text; }

private:
    std::string_view m_text;
    std::shared_ptr<const void> m_holder;  ///< what keeps the text alive
};

/// A row class readable as a table: derived from BaseConfig, columns declared with GF_CONFIG_ROW.
template <class T>
concept ConfigRow = std::derived_from<T, BaseConfig> && std::default_initializable<T> &&
                    requires { { GFConfigTableName(std::type_identity<T>{}) } -> std::convertible_to<std::string_view>; };

/// Static reader of the configuration tables: text assets of the configuration bundle (or of
/// the resource package when the package back end is in use) named after their row class.
/// Every reader is synchronous and main-thread only. A table that is missing or cannot be
/// read is logged as an error and gives no rows (readers with a result answer empty); the
/// other tables read on, and the load counters always advance.
class ConfigRead {
public:
    template <class T>
    using Rows = std::vector<std::shared_ptr<T>>;

    // State
    /// Selects the wrapper form (true) or the array form (false) of readConfigList.
    static inline bool IsUserJsonUtility = false;
    /// The loaded configuration bundle; set by the game before any table is read.
    static inline std::shared_ptr<ResourcesInfo> configRes;
    /// AppSetting::UseNewRes as it was when a reader first needed it; true reads tables from
    /// the package-backed resource module.
    static bool isUseNewRes();
    /// Tables begun and finished by the counting readers.
    static int StartedCount() { return m_started; }
    static int FinishedCount() { return m_finished; }
    /// Back to the start state: no handle, array form, counters 0, UseNewRes not yet copied.
    static void Reset();

    // Keyed readers: rows go into `dic` under their UniqueID. `dic` maps a key (ConfigKey, a
    // 32-bit integer or a text, matching what UniqueID answers) to shared rows. A key already
    // present is logged and the earlier row kept.
    /// Wrapper form; adds to what `dic` holds; counted.
    template <ConfigRow T, class K, template <class...> class Map, class... R>
    static void readConfigByEngineJson(Map<K, std::shared_ptr<T>, R...>& dic) {
        ReadKeyed<T>(dic, ConfigTextForm::Wrapper, true, false);
    }
    /// Array form; adds to what `dic` holds; counted.
    template <ConfigRow T, class K, template <class...> class Map, class... R>
    static void readConfig(Map<K, std::shared_ptr<T>, R...>& dic) {
        ReadKeyed<T>(dic, ConfigTextForm::Array, true, false);
    }
    /// The whole text as an array; `dic` then holds exactly the table's rows (emptied when the
    /// table is missing, left as it was when the text cannot be read). Not counted.
    template <ConfigRow T, class K, template <class...> class Map, class... R>
    static void ReloadConfig(Map<K, std::shared_ptr<T>, R...>& dic) {
        ReadKeyed<T>(dic, ConfigTextForm::WholeArray, false, true);
    }

    // Row and list readers (not counted)
    /// The single-object form: one row, or null.
    template <ConfigRow T>
    static std::shared_ptr<T> readConfigVByEngineJson() {
        const std::string table(TableName<T>());
        if (!CheckSource()) {
            LogMissing(table);
            return nullptr;
        }
        auto rows = ReadRows<T>(table, ConfigTextForm::SingleObject, true);
        return rows ? rows->front() : nullptr;
    }
    /// The first row of the array form, or null (also when the array is empty).
    template <ConfigRow T>
    static std::shared_ptr<T> readConfigV() {
        const std::string table(TableName<T>());
        if (!CheckSource()) {
            LogMissing(table);
            return nullptr;
        }
        auto rows = ReadRows<T>(table, ConfigTextForm::Array, true);
        if (!rows || rows->empty()) return nullptr;
        return rows->front();
    }
    /// Every row of the array form, or nothing when the table is missing or unreadable.
    template <ConfigRow T>
    static std::optional<Rows<T>> readConfig() {
        return ReadRows<T>(std::string(TableName<T>()), ConfigTextForm::Array, true);
    }
    /// Every row of the table `name`: wrapper form when IsUserJsonUtility is set, else array
    /// form. A missing table answers nothing without a log; duplicates are not checked.
    template <ConfigRow T>
    static std::optional<Rows<T>> readConfigList(const std::string& name) {
        return ReadRows<T>(name, IsUserJsonUtility ? ConfigTextForm::Wrapper : ConfigTextForm::Array, false);
    }

    // Raw records
    /// Records separated by "^", keyed by their first member's value; counted.
    template <ConfigRow T>
    static std::optional<std::map<std::string, std::string>> readConfigB() {
        return ReadRecords(std::string(TableName<T>()));
    }

    // Completion
    /// Completes on the first frame (from the next one on) at which every counted table begun
    /// has finished.
    static engine::Task<> waitLoadComplate();

    /// The text of the table asset `table` from the current source, or nothing when it is
    /// missing (not logged).
    static std::optional<ConfigText> TableText(const std::string& table) { return FetchText(table, false); }

    // Text to rows (no source, no logs)
    /// The table name of a row class: its simple name.
    template <ConfigRow T>
    static std::string_view TableName() {
        return GFConfigTableName(std::type_identity<T>{});
    }
    /// The rows of a table text in `form` (the single-object form gives one row). Throws
    /// ConfigTableError naming the row and field that cannot be read; no partial result.
    template <ConfigRow T>
    static Rows<T> RowsFromText(std::string_view text, ConfigTextForm form) {
        auto rows = ParseRows<T>(text, form);
        return rows ? std::move(*rows) : Rows<T>{};
    }

private:
    // Keyed and list reading
    template <ConfigRow T, class Map>
    static void ReadKeyed(Map& dic, ConfigTextForm form, bool counted, bool replace) {
        const std::string table(TableName<T>());
        const bool source = CheckSource();
        if (counted) ++m_started;
        std::optional<ConfigText> text;
        if (source) text = FetchText(table, true);
        else LogMissing(table);
        if (!text && replace) dic.clear();
        if (text) {
            try {
                // Keys are taken for every row before the map is touched, so a failing row
                // leaves the map as it was.
                auto keyed = KeyedRows<typename Map::key_type, T>(RowsFromText<T>(*text, form));
                if (replace) dic.clear();
                for (auto& [key, row] : keyed) {
                    if (dic.find(key) != dic.end()) LogDuplicate(table, KeyText(key));
                    else dic.emplace(std::move(key), std::move(row));
                }
            } catch (const std::exception& e) {
                LogReadError(table, e);
            }
        }
        if (counted) ++m_finished;
    }

    template <ConfigRow T>
    static std::optional<Rows<T>> ReadRows(const std::string& table, ConfigTextForm form, bool logMissing) {
        const auto text = FetchText(table, logMissing);
        if (!text) return std::nullopt;
        try {
            return ParseRows<T>(*text, form);
        } catch (const std::exception& e) {
            LogReadError(table, e);
            return std::nullopt;
        }
    }

    // Rows and keys
    /// Nothing for a wrapper without "Datas"; otherwise as RowsFromText.
    template <ConfigRow T>
    static std::optional<Rows<T>> ParseRows(std::string_view text, ConfigTextForm form) {
        const ConfigTree parsed = ConfigTableText::Parse(text, form);
        if (form == ConfigTextForm::SingleObject) return Rows<T>{RowFromValue<T>(parsed, std::nullopt)};
        if (form != ConfigTextForm::Wrapper) return RowsFromValue<T>(parsed);
        // The wrapper's rows are collected as its UnSerialization would hold them.
        UnSerialization<T> wrapper;
        if (!parsed.IsNull()) {
            wrapper.Datas.emplace();
            for (auto& row : RowsFromValue<T>(parsed)) wrapper.Add(std::move(row));
        }
        return std::move(wrapper.Datas);
    }
    template <ConfigRow T>
    static std::shared_ptr<T> RowFromValue(const ConfigValue& value, std::optional<std::size_t> index) {
        auto row = std::make_shared<T>();
        try {
            ReadConfigRecord(value, *row);
        } catch (const ConfigValueError& e) {
            std::string where = index ? ConfigTableText::RowLabel(*index) : std::string("数据");
            if (!e.Path().empty()) where += "字段" + e.Path();
            throw ConfigTableError(where + "：" + e.Reason());
        }
        return row;
    }
    template <ConfigRow T>
    static Rows<T> RowsFromValue(const ConfigValue& rows) {
        Rows<T> out;
        if (rows.IsNull()) return out;
        out.reserve(rows.size());
        std::size_t i = 0;
        for (ConfigValue row = rows.First(); !row.IsEnd(rows); row = row.Next(), ++i) out.push_back(RowFromValue<T>(row, i));
        return out;
    }
    template <class K, class T>
    static std::vector<std::pair<K, std::shared_ptr<T>>> KeyedRows(Rows<T> rows) {
        std::vector<std::pair<K, std::shared_ptr<T>>> keyed;
        keyed.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            try {
                keyed.emplace_back(MapKey<K>(rows[i]->UniqueID()), std::move(rows[i]));
            } catch (const std::exception& e) {
                throw ConfigTableError(ConfigTableText::RowLabel(i) + "的UniqueID：" + e.what());
            }
        }
        return keyed;
    }
    /// `key` as the map's key type; a key of the other kind is a read error.
    template <class K>
    static K MapKey(const ConfigKey& key) {
        if constexpr (std::is_same_v<K, ConfigKey>) {
            return key;
        } else if constexpr (std::is_integral_v<K>) {
            if (!key.IsInt()) throw ConfigTableError("键(" + key.ToString() + ")不是整数");
            return static_cast<K>(key.AsInt());
        } else {
            static_assert(std::is_same_v<K, std::string>, "configuration maps are keyed by ConfigKey, an integer or a string");
            if (!key.IsText()) throw ConfigTableError("键(" + key.ToString() + ")不是文本");
            return key.AsText();
        }
    }
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, ConfigKey>) return key.ToString();
        else if constexpr (std::is_integral_v<K>) return std::to_string(key);
        else return key;
    }

    // Source and logs (ConfigRead.cpp)
    /// False, with "ResourcesInfo为NULL" logged, when there is neither a handle nor the package.
    static bool CheckSource();
    /// The text of the table asset `table`, or nothing (logged when `logMissing`).
    static std::optional<ConfigText> FetchText(const std::string& table, bool logMissing);
    /// The text of the asset `table` loaded synchronously from the package-backed module.
    static std::optional<ConfigText> FetchPackageText(const std::string& table);
    static std::optional<std::map<std::string, std::string>> ReadRecords(const std::string& table);
    static void LogMissing(const std::string& table);
    static void LogDuplicate(const std::string& table, const std::string& key);
    static void LogReadError(const std::string& table, const std::exception& error);

    static inline std::int32_t m_started = 0;
    static inline std::int32_t m_finished = 0;
    static inline std::optional<bool> m_isUseNewRes;
};

} // namespace GameFramework
