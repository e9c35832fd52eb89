#pragma once

#include "framework/data/ConfigKey.h"
#include "framework/data/ConfigTableText.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/MonsterConfig.h"

#include <map>
#include <memory>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class TextAsset;
}

namespace MVRConfigTool {

/// Fills keyed tables from JSON texts that arrive outside the configuration bundle (online
/// parameters, the A/B default table). A key met again replaces the earlier row, with a warning.
class ConfigToolExtend {
public:
    /// Rows of the JSON array that starts at the first "[" of `text`; an empty text, or one
    /// holding no readable array, adds nothing. False when the text could not be read.
    template <class Dict>
    static bool GetConfigByJson(Dict& dic, std::string_view text) {
        return Fill(dic, text, GameFramework::ConfigTextForm::Array);
    }
    /// Rows of a {"Datas":[...]} text; one pair of double quotes around the whole text is
    /// dropped first. False when the text could not be read.
    template <class Dict>
    static bool GetConfigByDatasJson(Dict& dic, std::string_view text) {
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return Fill(dic, text, GameFramework::ConfigTextForm::Wrapper);
    }

    /// Registers a content pack's text under the lower-cased name; a later one replaces it,
    /// no text registers nothing.
    static void SetDLCdata(const std::string& name, std::shared_ptr<engine::TextAsset> text);
    /// The text registered under the lower-cased name, or nothing.
    static std::shared_ptr<engine::TextAsset> GetDLCdata(const std::string& name);
    /// Row `id` of "MonsterConfig": the content pack's table, else the bundle's; read once.
    static std::shared_ptr<GameFramework::BaseConfig> GetBaseConfig(int id);
    /// Forgets the registered texts and the monster rows read.
    static void Reset();

    static inline const std::string monsterTableName = "MonsterConfig";

private:
    static inline std::map<int, std::shared_ptr<MVR_Config::MonsterConfig>> dicBaseConfig;
    static inline std::map<std::string, std::shared_ptr<engine::TextAsset>> dlcTexts;

    template <class Dict>
    static bool Fill(Dict& dic, std::string_view text, GameFramework::ConfigTextForm form) {
        using Row = typename Dict::mapped_type::element_type;
        using Key = typename Dict::key_type;
        if (text.empty()) return true;
        GameFramework::ConfigRead::Rows<Row> rows;
        try {
            rows = GameFramework::ConfigRead::RowsFromText<Row>(text, form);
        } catch (const std::exception& e) {
            GameFramework::CLog::Error(std::string(GameFramework::ConfigRead::TableName<Row>()) + "解析失败：" + e.what());
            return false;
        }
        if constexpr (requires { dic.reserve(rows.size()); }) dic.reserve(dic.size() + rows.size());
        for (auto& row : rows) {
            const GameFramework::ConfigKey id = row->UniqueID();
            Key key{};
            if constexpr (std::is_integral_v<Key>) {
                if (!id.IsInt()) continue;
                key = static_cast<Key>(id.AsInt());
            } else {
                key = id.ToString();
            }
            if (dic.contains(key)) {
                const std::string shown = id.ToString();
                GameFramework::CLog::Warning("key" + shown + "相同 中有相同键(" + shown + ")");
            }
            dic.insert_or_assign(key, std::move(row));
        }
        return true;
    }
};

} // namespace MVRConfigTool
