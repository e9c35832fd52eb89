/*
 * Collects the handlers of all requests for one bundle and fires them together when the load ends.
 * Complete and Error both call the handlers first and then tell the module, which they reach
 * through a weak link that may have gone.
 */
#include "framework/resources/ResLoader.h"

#include "engine/log/Debug.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"

#include <exception>
#include <utility>

namespace GameFramework {

ResLoader::ResLoader() { TakeNewId(); }

void ResLoader::AddCompleteHandler(LoadAssetCompleteHandler handler) {
    if (handler) completeHandler.push_back(std::move(handler));
}

void ResLoader::AddProgressHandler(LoadProgressHandler handler) {
    if (handler) progressHandler.push_back(std::move(handler));
}

ResourcesModule* ResLoader::module() const {
    // The lock fails once the module's m_self is gone, and the inner pointer is null once its
    // destructor has run; both give null.
    std::shared_ptr<ResourcesModule*> owner = m_module.lock();
    return owner ? *owner : nullptr;
}

void ResLoader::SetModule(ResourcesModule* owner) {
    m_module = owner ? std::weak_ptr<ResourcesModule*>(owner->m_self) : std::weak_ptr<ResourcesModule*>();
}

void ResLoader::Error() {
    // Handlers run before the module does its bookkeeping, so during them the loader still counts
    // as loading there.
    FireEvent();
    if (ResourcesModule* owner = module()) owner->OnLoaderFailed(shared_from_this());
}

void ResLoader::Start(bool /*immediate*/) { TakeNewId(); }

void ResLoader::Complete() {
    FireEvent();
    if (ResourcesModule* owner = module()) owner->OnLoaderEnded(shared_from_this());
}

void ResLoader::FireEvent() { FireEvent(info); }

void ResLoader::FireEvent(const std::shared_ptr<ResourcesInfo>& handle) {
    if (completeHandler.empty()) return;
    // The list is moved out first: a handler that requests the same bundle again joins the next
    // firing, not this loop.
    std::vector<LoadAssetCompleteHandler> handlers = std::move(completeHandler);
    completeHandler.clear();
    progressHandler.clear();
    // A throwing handler must not keep the others from running nor the loader from ending.
    for (const LoadAssetCompleteHandler& handler : handlers) {
        try {
            handler(handle);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
}

void ResLoader::FireProgress(float progress) {
    // Iterates over a copy, since a handler may add progress handlers or trigger a firing that
    // clears the list.
    const std::vector<LoadProgressHandler> handlers = progressHandler;
    for (const LoadProgressHandler& handler : handlers) {
        try {
            handler(progress);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
}

} // namespace GameFramework
