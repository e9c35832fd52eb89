/*
 * Routes each template or asset load to an installed loader if there is one, otherwise to one of
 * two back ends chosen by AppSetting::UseNewRes. Request hides the difference between them: a
 * failed load becomes null, and an asset-package handle is wrapped so that callers see the same
 * interface as a classic result. Release later tells the results apart by their dynamic type.
 */
#include "game/core/GameAssets.h"

#include "engine/core/GameObject.h"
#include "framework/data/AppSetting.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/kernel/GameFrameEntry.h"

namespace Proj_ylm {

namespace {

/// A template loaded by the asset-package back end, seen as the classic load result is.
class PackageTemplate final : public GameFramework::IResCallBackInfo {
public:
    explicit PackageTemplate(std::shared_ptr<platform::bundlepkg::AssetHandle> handle) : m_handle(std::move(handle)) {}
    // Emptying m_handle makes a second call do nothing; mainObject and Instantiate dereference the
    // handle, so they belong before this call.
    void Release() {
        if (m_handle) m_handle->Release();
        m_handle.reset();
    }
    engine::Object* mainObject() override { return m_handle->AssetObject(); }
    engine::GameObject* Instantiate(bool active) override {
        engine::GameObject* go = m_handle->InstantiateSync();
        // InstantiateSync is called without an active flag, so an object wanted inactive is
        // switched off just after it is created.
        if (go && !active) go->SetActive(false);
        return go;
    }
    const GameFramework::ObjectArray& GetArgs() const override { return m_args; }

private:
    std::shared_ptr<platform::bundlepkg::AssetHandle> m_handle;
    GameFramework::ObjectArray m_args;
};

/// Answers `done` with the result of the back end in use: `package` loads by the asset-package
/// facade, `classic` by the classic one.
template <class Package, class Classic>
void Request(GameAssets::Callback done, Package package, Classic classic) {
    if (GameFramework::AppSetting::UseNewRes) {
        package([done](std::shared_ptr<platform::bundlepkg::AssetHandle> handle) {
            // A handle without an asset object counts as a failed load, so a non-null result from
            // here had a main object on arrival.
            if (!handle || !handle->AssetObject()) {
                done(nullptr);
                return;
            }
            done(std::make_shared<PackageTemplate>(std::move(handle)));
        });
        return;
    }
    classic([done](std::shared_ptr<GameFramework::ResourcesInfo> res) {
        if (!res || !res->mainObject()) {
            done(nullptr);
            return;
        }
        done(res);
    });
}

} // namespace

void GameAssets::LoadTemplate(const std::string& path, Callback done) {
    if (s_loader) {
        // An installed loader answers `done` itself, so the checks in Request are not applied to
        // its results.
        s_loader(path, std::move(done));
        return;
    }
    // Capturing `path` by reference works because Request runs the chosen lambda before it
    // returns; the handler that may run later holds its own copy of `done`. The `auto` parameter
    // lets each lambda take its back end's own handler type.
    Request(std::move(done), [&path](auto h) { GameFramework::NewResLoadHelper::LoadPrefab(path, std::move(h)); },
            [&path](auto h) { GameFramework::ResLoadHelper::LoadPrefab(path, std::move(h)); });
}

void GameAssets::LoadAsset(const std::string& path, Callback done) {
    if (s_loader) {
        s_loader(path, std::move(done));
        return;
    }
    Request(std::move(done), [&path](auto h) { GameFramework::NewResLoadHelper::LoadAsset(path, std::move(h)); },
            [&path](auto h) { GameFramework::ResLoadHelper::LoadAsset(path, std::move(h)); });
}

void GameAssets::SetLoader(Loader loader) { s_loader = std::move(loader); }

void GameAssets::Release(Result& result) {
    if (!result) return;
    // The interface is cast back to the concrete type because each back end gives up its result in
    // a different way.
    if (auto info = std::dynamic_pointer_cast<GameFramework::ResourcesInfo>(result)) {
        if (auto* resources = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
            resources->UnloadUnusedBundle(info);
    } else if (auto package = std::dynamic_pointer_cast<PackageTemplate>(result)) {
        package->Release();
    }
    // Clears the caller's own pointer, so releasing the same variable again returns at the first
    // line.
    result.reset();
}

} // namespace Proj_ylm
