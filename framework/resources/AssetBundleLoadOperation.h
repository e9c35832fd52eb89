#pragma once

#include "engine/routine/Waits.h"

#include <memory>
#include <type_traits>

namespace GameFramework {

/// Base of the load operations the asset-bundle manager drives once per frame. Callers hold
/// them by shared_ptr and wait on them as frame-stepped waits: `co_await op;` (the shared_ptr
/// form keeps the operation alive) waits while IsDone answers false.
class AssetBundleLoadOperation : public engine::CustomYieldInstruction {
public:
    ~AssetBundleLoadOperation() override = default;

    /// One step by the manager; true keeps the operation in the manager's list.
    virtual bool Update() = 0;
    /// The operation has ended (with or without a result).
    virtual bool IsDone() = 0;
    /// 0..1.
    virtual float Progress() = 0;

    bool KeepWaiting() const override { return !const_cast<AssetBundleLoadOperation*>(this)->IsDone(); }

    /// Called when the manager stops driving the operation before it ended (UnloadAllExcept,
    /// Shutdown): from then on it reports done, with an error where it has no result.
    virtual void Cancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

protected:
    bool m_cancelled = false;
};

/// `co_await op;` for any operation held by shared_ptr; a null operation does not wait.
template <class T>
    requires std::is_base_of_v<AssetBundleLoadOperation, T>
engine::detail::WaitAwaiter operator co_await(const std::shared_ptr<T>& op) {
    std::shared_ptr<AssetBundleLoadOperation> held = op;
    return {engine::WaitKind::Until, 0.0, [held] { return !held || held->IsDone(); }};
}

} // namespace GameFramework
