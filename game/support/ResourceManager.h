#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "game/support/PoolInflationType.h"
#include "game/support/TemplatePool.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObjectTemplate;
}

namespace Proj_ylm {

/// Pools of scene objects made from object templates, one per template and named by its asset
/// path. A pool's template loads through the loading facade of the back end in use the first
/// time the pool is needed, so a first request completes on a later frame. A scene component
/// on its own object "ResourceManager", kept across scene loads. Main thread.
class ResourceManager : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.ResourceManager")

public:
    /// A loaded template and what keeps its load alive.
    struct PoolTemplate {
        const engine::GameObjectTemplate* asset = nullptr;
        std::shared_ptr<void> keepAlive;
    };

    /// The manager, made on first use.
    static ResourceManager* Instance();

    // ---- Objects ---------------------------------------------------------------------------------
    /// The next object of the pool; with no pool and `autoCreate` > 0 the pool is first built
    /// with that size. Null when there is no pool.
    engine::Task<engine::GameObject*> GetObjectFromPool(std::string poolName, bool autoActive, int autoCreate);
    /// Callback form: at once when the pool exists or `autoCreate` <= 0 (null without a pool);
    /// otherwise once the pool is built, and never when its template does not load.
    void GetObjectFromPool(const std::string& poolName, std::function<void(engine::GameObject*)> onLoaded, bool autoActive,
                           int autoCreate);
    /// Parks the object in its pool; objects without PoolObject or pool are ignored.
    void ReturnObjectToPool(engine::GameObject* go);
    void ReturnTransformToPool(engine::Transform* t) {
        if (t) ReturnObjectToPool(t->GetGameObject());
    }

    // ---- Pools -----------------------------------------------------------------------------------
    /// Builds the pool unless it exists: loads the template, then 1 + max(size, 1) objects.
    engine::Task<> InitPool(std::string poolName, int size, PoolInflationType type);
    /// Callback form; does nothing (no callback) when the pool exists, and never calls back
    /// when the template does not load.
    void InitPool(const std::string& poolName, std::function<void()> callback, int size, PoolInflationType type);
    /// The template at `path` once loaded; null (logged) when it is no object template.
    static engine::Task<PoolTemplate> LoadPoolTemplate(std::string path);

    /// The pool of that name, or null.
    TemplatePool* GetPool(std::string_view poolName) const;

protected:
    void OnDestroy() override;

private:
    /// Requests the template through the facade of the back end in use.
    static void RequestTemplate(const std::string& path, std::function<void(PoolTemplate)> done);
    static void LogInvalidPool(const std::string& poolName);
    /// Registers a pool built from `loaded` unless one of that name appeared meanwhile.
    TemplatePool* Build(const std::string& poolName, const PoolTemplate& loaded, int size, PoolInflationType type);

    std::map<std::string, std::unique_ptr<TemplatePool>, std::less<>> _pools;
    static inline engine::Ref<ResourceManager> s_instance;
};

} // namespace Proj_ylm
