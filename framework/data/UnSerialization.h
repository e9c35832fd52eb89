#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace GameFramework {

/// Wrapper form of a configuration table: the object whose member "Datas" holds the rows.
template <class T>
class UnSerialization {
public:
    /// The rows in table order; empty (no list) until the first Add.
    std::optional<std::vector<std::shared_ptr<T>>> Datas;

    /// Appends a row, creating the list on first use.
    void Add(std::shared_ptr<T> item) {
        if (!Datas) Datas.emplace();
        Datas->push_back(std::move(item));
    }
};

} // namespace GameFramework
