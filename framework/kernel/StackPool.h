#pragma once

#include "engine/log/Debug.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace GameFramework {

/// A small pool of default-constructible T that keeps released instances on a stack for reuse.
/// The pool owns every instance it creates; a borrowed one is released exactly once and not
/// used afterwards. Main thread only.
template <class T>
class StackPool {
public:
    using Action = std::function<void(T&)>;

    /// An empty pool; `onGet` runs on every element handed out, `onRelease` on every element
    /// given back (either may be empty).
    explicit StackPool(Action onGet = {}, Action onRelease = {})
        : m_onGet(std::move(onGet)), m_onRelease(std::move(onRelease)) {}
    StackPool(const StackPool&) = delete;
    StackPool& operator=(const StackPool&) = delete;

    /// Instances the pool has created.
    int countAll() const { return static_cast<int>(m_all.size()); }
    /// Instances handed out and not given back.
    int countActive() const { return countAll() - countInactive(); }
    /// Instances waiting for reuse.
    int countInactive() const { return static_cast<int>(freeStack.size()); }

    /// The most recently released instance, or a new one.
    T* Get() {
        T* element = nullptr;
        if (freeStack.empty()) {
            m_all.push_back(std::make_unique<T>());
            element = m_all.back().get();
            m_owned.insert(element);
        } else {
            element = freeStack.back();
            freeStack.pop_back();
            m_released.erase(element);
        }
        if (m_onGet) m_onGet(*element);
        return element;
    }
    /// Gives `element` back for reuse.
    void Release(T* element) {
        if (!element || !m_owned.contains(element)) {
            engine::Debug::LogError("Trying to release an object that does not belong to this pool.");
            return;
        }
        // Anywhere in the stack, not only on top: a second copy would go to two borrowers.
        if (m_released.contains(element)) {
            engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_onRelease) m_onRelease(*element);
        freeStack.push_back(element);
        m_released.insert(element);
    }

private:
    std::vector<T*> freeStack;  ///< top at the back
    Action m_onGet;
    Action m_onRelease;
    std::vector<std::unique_ptr<T>> m_all;
    std::unordered_set<const T*> m_owned;
    std::unordered_set<const T*> m_released;  ///< the elements in freeStack
};

} // namespace GameFramework
