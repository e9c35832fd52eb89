/*
 * Keeps one table of layer names in which a layer's id is its index. Names are only ever appended,
 * so an id stays valid once given. Each function that touches the table holds its mutex.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
struct Table {
    std::mutex mutex;
    std::vector<std::string> names{"Default", "UIWindow", "Top"};
};
// The local static is built on first use, so static initialisers elsewhere can already add layers.
Table& T() {
    static Table table;
    return table;
}
} // namespace

int SortingLayer::Add(std::string_view name) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it != t.names.end()) return static_cast<int>(it - t.names.begin());
    t.names.emplace_back(name);
    // With the three built-in names, the first new one makes the size 4 and gets id 3.
    return static_cast<int>(t.names.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    auto it = std::find(t.names.begin(), t.names.end(), name);
    return it == t.names.end() ? 0 : static_cast<int>(it - t.names.begin());
}

int SortingLayer::GetLayerValueFromID(int id) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? id : 0;
}

std::string SortingLayer::IDToName(int id) {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<std::size_t>(id)] : std::string();
}

std::vector<std::string> SortingLayer::Layers() {
    auto& t = T();
    std::lock_guard lock(t.mutex);
    // Returns a copy made under the lock, so callers can iterate while other threads add layers.
    return t.names;
}

} // namespace engine
