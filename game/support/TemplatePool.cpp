/*
 * Hands out and takes back copies of one template, kept as a stack whose top is both the next
 * object to go out and the source for new copies. Growth therefore needs a live parked object, and
 * NextAvailableObject grows the pool or answers null instead of giving away the last one. _inUse
 * counts the objects out, and isPooled on each object tells which side it is on.
 */
#include "game/support/TemplatePool.h"

#include "engine/assets/GameObjectTemplate.h"
#include "framework/kernel/CLog.h"
#include "game/support/MVRStringTool.h"

#include <algorithm>

namespace Proj_ylm {

using GameFramework::CLog;

TemplatePool::TemplatePool(std::string name, const engine::GameObjectTemplate* templateAsset, engine::Transform* parent,
                           int initialCount, PoolInflationType inflation, std::shared_ptr<void> keepAlive)
    : _inflation(inflation), _poolName(std::move(name)), m_keepAlive(std::move(keepAlive)) {
    // Without a template the pool starts empty and requests answer null.
    if (!templateAsset) return;
    engine::GameObject* root = engine::GameObject::Create(_poolName + "Pool");
    if (parent) root->GetTransform()->SetParent(parent, false);
    _root = root;
    engine::GameObject* first = templateAsset->Instantiate(nullptr);
    if (!first) return;
    PoolObject* poolObject = first->GetOrAddComponent<PoolObject>();
    poolObject->poolName = _poolName;
    AddObjectToPool(poolObject);
    // With an initialCount of 5 the pool starts with 6 objects: the first instance and 5 copies.
    Populate(std::max(initialCount, 1));
}

void TemplatePool::AddObjectToPool(PoolObject* poolObject) {
    engine::GameObject* go = poolObject->GetGameObject();
    go->SetActive(false);
    // Also undoes any renaming done while the object was out.
    go->SetName(_poolName);
    _available.emplace_back(poolObject);
    poolObject->isPooled = true;
    if (_root) go->GetTransform()->SetParent(_root->GetTransform(), true);
}

// Only the top has to be live, since copying and handing out both read the top.
void TemplatePool::DropDestroyedTop() {
    while (!_available.empty() && !_available.back()) _available.pop_back();
}

void TemplatePool::Populate(int count) {
    for (int i = 0; i < count; ++i) {
        DropDestroyedTop();
        if (_available.empty()) return;
        engine::GameObject* copy = engine::GameObject::Instantiate(*_available.back()->GetGameObject());
        PoolObject* poolObject = copy->GetOrAddComponent<PoolObject>();
        poolObject->poolName = _poolName;
        AddObjectToPool(poolObject);
    }
}

engine::GameObject* TemplatePool::NextAvailableObject(bool autoActive) {
    DropDestroyedTop();
    PoolObject* taken = nullptr;
    if (_available.size() >= 2) {
        taken = _available.back().Get();
    } else if (_available.size() == 1) {
        if (_inflation == PoolInflationType::INCREMENT) {
            Populate(1);
            taken = _available.back().Get();
        } else if (_inflation == PoolInflationType::DOUBLE) {
            // With 1 parked and 3 out, 4 copies are made; one goes out, leaving 4 parked and 4
            // out.
            const int total = static_cast<int>(_available.size()) + std::max(_inUse, 0);
            if (total > 0) {
                Populate(total);
                taken = _available.back().Get();
            }
        }
    }
    if (!taken) return nullptr;
    _available.pop_back();
    ++_inUse;
    taken->isPooled = false;
    if (autoActive) taken->GetGameObject()->SetActive(true);
    return taken->GetGameObject();
}

void TemplatePool::ReturnObjectToPool(PoolObject* poolObject) {
    if (!poolObject) return;
    if (poolObject->poolName != _poolName) {
        CLog::Error(*MVRStringTool::Format("Trying to add object to incorrect pool {0} {1}", poolObject->poolName, _poolName));
        return;
    }
    // A second give-back would count the object out of use twice.
    if (poolObject->isPooled) {
        CLog::Error(*MVRStringTool::Format("Object {0} is already in its pool", _poolName));
        return;
    }
    // Counted here and not in AddObjectToPool, which also parks new objects that were never out.
    --_inUse;
    AddObjectToPool(poolObject);
}

} // namespace Proj_ylm
