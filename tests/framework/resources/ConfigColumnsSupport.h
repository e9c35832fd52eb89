#pragma once
// Row texts with every column of a row class set to a value other than its default, and the
// JSON of a row's members, from the class's one column list (VisitConfigColumns): a test reads
// such a text and finds every member filled.

#include "framework/resources/ConfigRead.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace configcolumns {

using nlohmann::json;

template <class M>
concept Record = requires(M& m) { VisitConfigColumns(m, [](std::string_view, auto&) {}); };

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

/// The JSON a member's value is written as in a table.
template <class M>
json ToJson(const M& value) {
    if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (IsVector<M>::value) {
        json items = json::array();
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (Record<M>) {
        json object = json::object();
        VisitConfigColumns(value, [&](std::string_view name, const auto& member) { object[std::string(name)] = ToJson(member); });
        return object;
    } else {
        return value;
    }
}

/// A value for a member that differs from `def`, its default; `seed` tells columns apart.
template <class M>
json Sample(const M& def, int seed) {
    if constexpr (std::is_same_v<M, bool>) {
        return !def;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(def) + 1;
    } else if constexpr (std::is_integral_v<M>) {
        return static_cast<M>(def + 100 + seed);
    } else if constexpr (std::is_floating_point_v<M>) {
        return static_cast<M>(def + 0.5 + seed);
    } else if constexpr (std::is_same_v<M, std::string>) {
        return def + "text" + std::to_string(seed);
    } else if constexpr (IsVector<M>::value) {
        const typename M::value_type item{};
        return json::array({Sample(item, seed), Sample(item, seed + 1)});
    } else {
        static_assert(Record<M>, "a column of a kind the samples do not know");
        json object = json::object();
        int k = 0;
        VisitConfigColumns(def, [&](std::string_view name, const auto& member) { object[std::string(name)] = Sample(member, seed + 10 * ++k); });
        return object;
    }
}

/// One row object naming every column of `Row`, each set away from its default.
template <class Row>
json FullRow() {
    const Row def{};
    json row = json::object();
    int seed = 0;
    VisitConfigColumns(def, [&](std::string_view name, const auto& member) { row[std::string(name)] = Sample(member, ++seed); });
    return row;
}

/// The names of `Row`'s columns, in list order.
template <class Row>
std::vector<std::string> Columns() {
    Row row{};
    std::vector<std::string> names;
    VisitConfigColumns(row, [&](std::string_view name, auto&) { names.emplace_back(name); });
    return names;
}

/// Reads a one-row table holding FullRow and checks that every member took its column.
template <class Row>
void ExpectEveryColumnRead() {
    const json written = FullRow<Row>();
    const auto rows = GameFramework::ConfigRead::RowsFromText<Row>("[" + written.dump() + "]", GameFramework::ConfigTextForm::Array);
    ASSERT_EQ(rows.size(), 1u);
    const json read = ToJson(*rows.front());
    const json defaults = ToJson(Row{});
    ASSERT_FALSE(Columns<Row>().empty());
    for (const std::string& column : Columns<Row>()) {
        EXPECT_EQ(read.at(column), written.at(column)) << column;
        EXPECT_NE(read.at(column), defaults.at(column)) << column << " kept its default";
    }
    EXPECT_EQ(read, written);
}

} // namespace configcolumns
