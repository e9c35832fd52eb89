#pragma once

#include "platform/bundlepkg/DoneAwaiter.h"
#include "platform/bundlepkg/OperationStatus.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::bundlepkg {

namespace detail {
struct PackageState;
} // namespace detail

/// Base of a package's asynchronous operations (initialisation, version and manifest updates,
/// pre-downloads, downloaders). The package steps them in its per-frame update on the main
/// thread; completion handlers run there too. Await with `co_await *operation`.
class PackageOperation : public std::enable_shared_from_this<PackageOperation> {
public:
    virtual ~PackageOperation() = default;
    PackageOperation(const PackageOperation&) = delete;
    PackageOperation& operator=(const PackageOperation&) = delete;

    OperationStatus Status() const { return m_status; }
    /// True once succeeded or failed.
    bool IsDone() const { return m_status == OperationStatus::Succeeded || m_status == OperationStatus::Failed; }
    /// Empty unless failed; then a text naming what failed and why.
    const std::string& Error() const { return m_error; }
    /// 0..1.
    float Progress() const { return m_progress; }
    /// Called once on completion, at once when already complete.
    void OnCompleted(std::function<void(PackageOperation&)> handler);

protected:
    PackageOperation() = default;
    /// First step, in the frame the operation is started in.
    virtual void OnStart() {}
    /// Each later step while processing.
    virtual void OnUpdate() {}
    /// Ends the operation and calls the completion handlers.
    void Succeed();
    void Fail(std::string error);
    void SetProgress(float progress) { m_progress = progress; }

private:
    friend struct detail::PackageState;
    void Finish(OperationStatus status);

    OperationStatus m_status = OperationStatus::None;
    std::string m_error;
    float m_progress = 0.0f;
    std::vector<std::function<void(PackageOperation&)>> m_handlers;
};

/// `co_await operation;` waits until it is done (the operation must outlive the wait).
inline DoneAwaiter operator co_await(const PackageOperation& operation) {
    return DoneAwaiter([p = &operation] { return p->IsDone(); });
}

} // namespace platform::bundlepkg
