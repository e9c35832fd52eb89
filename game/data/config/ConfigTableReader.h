#pragma once

#include "framework/kernel/CLog.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/ConfigDictionary.h"

#include <exception>
#include <memory>
#include <string>

namespace Proj_ylm {

/// How reading one bundle table ended.
struct ConfigTableStatus {
    enum class State { Read, Missing, Unreadable };
    std::string table;
    State state = State::Read;
    std::string why;  ///< what made it unreadable

    bool Usable() const { return state == State::Read; }
};

/// Reads the bundle tables of the configuration bundle into keyed tables: the text asset named
/// after the row class, from its first "{" a {"Datas":[...]} object. A missing or unreadable
/// table is logged and leaves the table as it was; a repeated key is logged and the first row
/// of the key kept.
class ConfigTableReader {
public:
    template <class T>
    static ConfigTableStatus Read(ConfigDictionary<int, std::shared_ptr<T>>& dic) {
        using GameFramework::ConfigRead;
        const std::string table(ConfigRead::TableName<T>());
        ConfigTableStatus status{table};
        const auto text = Text(table, status);
        if (!text) return status;
        ConfigRead::Rows<T> rows;
        try {
            rows = ConfigRead::RowsFromText<T>(*text, GameFramework::ConfigTextForm::Wrapper);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (!rows[i]->UniqueID().IsInt())
                    throw GameFramework::ConfigTableError(GameFramework::ConfigTableText::RowLabel(i) + "的键不是整数");
        } catch (const std::exception& e) {
            return Unreadable(status, e.what());
        }
        dic.reserve(dic.size() + rows.size());
        for (auto& row : rows) {
            const int key = row->UniqueID().AsInt();
            if (dic.contains(key)) GameFramework::CLog::Error("表[" + table + "]中有相同键(" + std::to_string(key) + ")");
            else dic.emplace(key, std::move(row));
        }
        return status;
    }

    /// The single object of class T read from its table's first "{".
    template <class T>
    static ConfigTableStatus ReadObject(std::shared_ptr<T>& out) {
        using GameFramework::ConfigRead;
        const std::string table(ConfigRead::TableName<T>());
        ConfigTableStatus status{table};
        const auto text = Text(table, status);
        if (!text) return status;
        try {
            auto rows = ConfigRead::RowsFromText<T>(*text, GameFramework::ConfigTextForm::SingleObject);
            out = rows.empty() ? nullptr : rows.front();
        } catch (const std::exception& e) {
            return Unreadable(status, e.what());
        }
        return status;
    }

private:
    /// The table's text; nothing (logged, status Missing) when the asset is absent.
    static std::optional<GameFramework::ConfigText> Text(const std::string& table, ConfigTableStatus& status);
    static ConfigTableStatus Unreadable(ConfigTableStatus status, const std::string& why);
};

} // namespace Proj_ylm
