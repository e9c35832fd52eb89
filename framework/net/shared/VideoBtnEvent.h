#pragma once

#include <functional>
#include <vector>

namespace GameFramework {

/// An event with one boolean argument; listeners are added and cleared, never removed one by one.
class VideoBtnEvent {
public:
    void AddListener(std::function<void(bool)> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    void Invoke(bool value) const {
        const auto listeners = m_listeners;
        for (const auto& listener : listeners) listener(value);
    }

private:
    std::vector<std::function<void(bool)>> m_listeners;
};

} // namespace GameFramework
