/*
 * Ties a handle's lifetime to one counted reference on a shared provider, which answers the state
 * queries. The constructor takes the reference and Release gives it back once, at the latest from
 * the destructor.
 */
#include "platform/bundlepkg/LoadHandle.h"

#include "platform/bundlepkg/detail/AssetProvider.h"

namespace platform::bundlepkg {

LoadHandle::LoadHandle(std::shared_ptr<detail::AssetProvider> provider) : m_provider(std::move(provider)) {
    ++m_provider->refCount;
}

LoadHandle::~LoadHandle() {
    *m_alive = false;
    Release();
}

bool LoadHandle::IsValid() const { return !m_released && m_provider->PackageAlive(); }
bool LoadHandle::IsDone() const { return m_provider->IsDone(); }
OperationStatus LoadHandle::Status() const { return m_provider->Status(); }
const std::string& LoadHandle::LastError() const { return m_provider->Error(); }
float LoadHandle::Progress() const { return m_provider->Progress(); }

void LoadHandle::Release() {
    if (m_released) return;
    m_released = true;
    m_provider->ReleaseReference();
}

void LoadHandle::AddCompletion(std::function<void()> fn) {
    // The provider may outlive this handle, so the callback checks a weakly held flag, which the
    // destructor clears before releasing.
    m_provider->AddCompletion([alive = std::weak_ptr<bool>(m_alive), fn = std::move(fn)] {
        if (auto a = alive.lock(); a && *a) fn();
    });
}

} // namespace platform::bundlepkg
