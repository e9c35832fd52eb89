#include "framework/resources/ResLoadHelper.h"

#include "engine/routine/Task.h"

namespace GameFramework {

namespace {
engine::Task<> CompleteNextFrame(std::string name, ResLoadHelper::Handler handler, ObjectArray args) {
    co_await engine::NextFrame();
    if (handler) handler(std::make_shared<ResourcesInfo>(name), args);
}
} // namespace

void ResLoadHelper::LoadAsset(const std::string& name, Handler handler, ObjectArray args) {
    CompleteNextFrame(name, std::move(handler), std::move(args)).Forget();
}

} // namespace GameFramework
