#pragma once

#include "platform/bundlepkg/DoneAwaiter.h"
#include "platform/bundlepkg/OperationStatus.h"

#include <any>
#include <memory>
#include <string>

namespace platform::bundlepkg {

namespace detail {
class AssetProvider;
} // namespace detail

/// Base of the handles a package answers for loads. A handle counts as one reference on what it
/// loaded until Release (or its destruction); AssetPackage::UnloadUnusedAssets frees what no
/// handle references. Main thread only. Await with `co_await *handle`.
class LoadHandle {
public:
    virtual ~LoadHandle();
    LoadHandle(const LoadHandle&) = delete;
    LoadHandle& operator=(const LoadHandle&) = delete;

    /// True until released (and while the package exists).
    bool IsValid() const;
    bool IsDone() const;
    OperationStatus Status() const;
    /// Empty unless failed; then why (unknown location, bundle not available, corrupt bundle...).
    const std::string& LastError() const;
    /// 0..1.
    float Progress() const;
    /// Gives up this handle's reference; later calls do nothing. The asset stays usable until
    /// UnloadUnusedAssets finds it unreferenced.
    void Release();

    /// The caller's own data, carried untouched (the resource module keeps its object array here).
    std::any args;

    /// Made by the package.
    explicit LoadHandle(std::shared_ptr<detail::AssetProvider> provider);

protected:
    const std::shared_ptr<detail::AssetProvider>& Provider() const { return m_provider; }
    /// Adds a completion handler to the provider that calls `fn` with this handle while it lives.
    void AddCompletion(std::function<void()> fn);

private:
    std::shared_ptr<detail::AssetProvider> m_provider;
    bool m_released = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// `co_await handle;` waits until it is done (the handle must outlive the wait).
inline DoneAwaiter operator co_await(const LoadHandle& handle) {
    return DoneAwaiter([p = &handle] { return p->IsDone(); });
}

} // namespace platform::bundlepkg
