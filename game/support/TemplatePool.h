#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/support/PoolInflationType.h"
#include "game/support/PoolObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObjectTemplate;
}

namespace Proj_ylm {

/// One pool of inactive copies of a template, parked under a root named pool name + "Pool".
/// Once built it always keeps at least one parked object, the source of new copies.
class TemplatePool {
public:
    /// Builds the pool: the template once, then max(initialCount, 1) copies. Nothing but an
    /// empty stack without a template. `keepAlive` holds the template's load for the pool's life.
    TemplatePool(std::string name, const engine::GameObjectTemplate* templateAsset, engine::Transform* parent, int initialCount,
                 PoolInflationType inflation, std::shared_ptr<void> keepAlive = {});
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    /// The top parked object, after growing when it is the last one; null when the pool cannot
    /// hand one out.
    engine::GameObject* NextAvailableObject(bool autoActive);
    /// Parks an object handed out by this pool. An object of another pool, or one parked
    /// already, is logged and not taken.
    void ReturnObjectToPool(PoolObject* poolObject);

    const std::string& PoolName() const { return _poolName; }
    int AvailableCount() const { return static_cast<int>(_available.size()); }
    int InUse() const { return _inUse; }
    engine::GameObject* Root() const { return _root.Get(); }

private:
    void AddObjectToPool(PoolObject* poolObject);
    void Populate(int count);
    /// Drops parked objects destroyed elsewhere from the top of the stack.
    void DropDestroyedTop();

    std::vector<engine::Ref<PoolObject>> _available;  ///< stack, top at the back
    engine::Ref<engine::GameObject> _root;
    PoolInflationType _inflation;
    std::string _poolName;
    int _inUse = 0;
    std::shared_ptr<void> m_keepAlive;
};

} // namespace Proj_ylm
