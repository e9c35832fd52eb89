/*
 * Answers scene queries from the shared provider, giving null or an empty name until the load has
 * succeeded.
 */
#include "platform/bundlepkg/SceneHandle.h"

#include "platform/bundlepkg/detail/AssetProvider.h"

namespace platform::bundlepkg {

engine::Scene* SceneHandle::SceneObject() const {
    return IsValid() && Status() == OperationStatus::Succeeded ? Provider()->GetScene() : nullptr;
}

std::string SceneHandle::SceneName() const {
    return Status() == OperationStatus::Succeeded ? Provider()->SceneName() : std::string();
}

void SceneHandle::UnSuspend() { Provider()->UnSuspend(); }

void SceneHandle::OnCompleted(std::function<void(SceneHandle&)> handler) {
    // Checked here because the lambda wrapped around an empty handler would no longer look empty
    // to AddCompletion.
    if (!handler) return;
    AddCompletion([this, handler = std::move(handler)] { handler(*this); });
}

} // namespace platform::bundlepkg
