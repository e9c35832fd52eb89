#pragma once

#include <utility>
#include <vector>

namespace engine {

/// An empty vector that reuses the storage the last one of its type left on this thread, and
/// leaves its own storage there when it goes: a list made every frame allocates once. One made
/// while another of its type is alive (a nested pass) starts without storage.
template <class T>
class SpareVector {
public:
    SpareVector() : m_items(std::move(Spare())) { m_items.clear(); }
    /// A copy of `items` in the spare storage: a list walked while the original may change.
    explicit SpareVector(const std::vector<T>& items) : SpareVector() { m_items.assign(items.begin(), items.end()); }
    ~SpareVector() {
        m_items.clear();
        Spare() = std::move(m_items);
    }
    SpareVector(const SpareVector&) = delete;
    SpareVector& operator=(const SpareVector&) = delete;

    std::vector<T>& operator*() { return m_items; }
    std::vector<T>* operator->() { return &m_items; }

private:
    static std::vector<T>& Spare() {
        thread_local std::vector<T> spare;
        return spare;
    }
    std::vector<T> m_items;
};

} // namespace engine
