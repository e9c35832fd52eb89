/*
 * Runs one effect from template load to its end as a chain of coroutines: Start launches Run,
 * which starts Load, waits in Await and then calls Play. Dispose sets a flag that ends the waits
 * in Await and WaitAlive. SetPosition, SetOrder and SetActive calls made before the instance
 * exists are kept in members and applied by Load, SetComponent and ShowOrFinish. An effect that
 * finishes reports through onComplete; one that is merely stopped does not.
 */
#include "framework/effects_audio/BaseEffect.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "platform/bundlepkg/AssetHandle.h"

namespace GameFramework {

int BaseEffect::NextUid() {
    std::lock_guard lock(s_uidLock);
    // The first UID is 1, so 0 stays the mark of an effect built from a parent alone.
    return ++s_uidCounter;
}

int BaseEffect::IssuedUids() {
    std::lock_guard lock(s_uidLock);
    return s_uidCounter;
}

BaseEffect::BaseEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
                       engine::Transform* parent, bool autoSort)
    : UID(NextUid()), Config(std::move(config)), m_parent(parent), m_pos(position), m_rot(rotation), m_autoSort(autoSort) {}

BaseEffect::BaseEffect(engine::Transform* parent) : m_parent(parent) {}

BaseEffect::~BaseEffect() {
    if (engine::GameObject* go = sceneObject.Get()) engine::Object::Destroy(go);
}

std::string BaseEffect::getEffectFolder(int type) {
    switch (type) {
    case 0: return "UI/";
    case 1: return "Fly/";
    case 2: return "Line/";
    case 3: return "Scene/";
    }
    return {};
}

// Type 1 with res "Coin" gives "Effect/Fly/Coin". A type without a folder, such as 9, gives
// "Effect/Coin".
std::string BaseEffect::TemplatePath() const { return "Effect/" + getEffectFolder(Config ? Config->type : -1) + (Config ? Config->res : ""); }

// Needs a shared_ptr that already owns the effect, so it cannot be called from a constructor.
void BaseEffect::Start() { Run(shared_from_this()).Forget(); }

engine::Task<> BaseEffect::Run(std::shared_ptr<BaseEffect> self) {
    // Load must come first: it clears the loaded flag, which starts out true, and without that
    // Await would return at once.
    self->Load().Forget();
    co_await self->Await();
    co_await self->Play();
}

engine::Task<> BaseEffect::Await() {
    const std::weak_ptr<BaseEffect> weak = weak_from_this();
    if (IsLoadedOrDisposed()) co_return;
    // Named first: a capturing lambda written inside the co_await is destroyed twice by GCC 12.
    const std::function<bool()> ready = [weak] {
        auto e = weak.lock();
        return !e || e->IsLoadedOrDisposed();
    };
    co_await engine::WaitUntil(ready);
}

engine::Task<> BaseEffect::Load() {
    // Holds the effect for the length of the load, so its members can still be read after the
    // wait.
    auto self = shared_from_this();
    m_IsLoad = false;
    const std::string path = TemplatePath();
    engine::GameObject* instance = nullptr;
    if (AppSetting::UseNewRes) {
        if (auto* package = GameFrameEntry::GetModule<YOResourcesModule>())
            if (auto handle = co_await package->LoadPrefabAsync(path, {})) instance = handle->InstantiateSync();
    } else if (auto* bundles = GameFrameEntry::GetModule<AssetbundleModule>()) {
        instance = co_await bundles->LoadPrefab(path);
    }
    if (!instance) co_return;  // the effect never plays; Await ends when it is disposed
    // Dispose ran during the load and could not destroy an instance it did not know yet, so that
    // is done here.
    if (m_isDispose) {
        engine::Object::Destroy(instance);
        co_return;
    }
    sceneObject = instance;
    engine::Transform* t = instance->GetTransform();
    t->SetParent(m_parent.Get(), false);
    t->SetLocalPosition(m_pos);
    t->SetLocalEulerAngles(m_rot);
    // Sorting comes after the parent is set, because it looks up the hierarchy for a canvas, and
    // before the loaded flag, which lets Play show the instance.
    SetComponent();
    m_IsLoad = true;
}

void BaseEffect::SetComponent() {
    engine::GameObject* go = sceneObject.Get();
    if (!m_autoSort || !go) return;
    // An order of -1 means none was asked for: the effect goes one above the canvas it sits in, so
    // under a canvas of order 10 it gets 11. An order asked for during the load is applied by the
    // other branch.
    if (m_sortingOrder == -1) {
        if (auto* canvas = go->GetComponentInParent<engine::Canvas>()) {
            m_sortingLayer = canvas->GetSortingLayerName();
            m_sortingOrder = canvas->GetSortingOrder() + 1;
        }
        SetOrder(m_sortingLayer, m_sortingOrder);
    } else if (m_orderPending) {
        SetOrder(m_sortingLayer, m_sortingOrder);
    }
}

void BaseEffect::SetOrder(const std::string& layerName, int order) {
    m_sortingOrder = order;
    m_sortingLayer = layerName;
    engine::GameObject* go = sceneObject.Get();
    if (!go) {
        m_orderPending = true;
        return;
    }
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(false)) {
        r->SetSortingLayerName(layerName);
        r->SetSortingOrder(order);
    }
    for (auto* c : go->GetComponentsInChildren<engine::Canvas>(false)) {
        c->SetSortingLayerName(layerName);
        // Canvases add the order to their own, so those inside the template keep their places
        // relative to each other: with order 100, canvases of 1 and 3 become 101 and 103.
        // Renderers take 100 itself.
        c->SetSortingOrder(c->GetSortingOrder() + order);
    }
    m_orderPending = false;
}

engine::Task<bool> BaseEffect::WaitAlive(std::shared_ptr<BaseEffect> self, double seconds) {
    // The deadline is fixed once: a wait of 2.5 seconds begun at 10 ends at the first check at or
    // past 12.5.
    const double until = engine::Time::TimeSinceStart() + seconds;
    const std::weak_ptr<BaseEffect> weak = self;
    self.reset();  // the wait does not keep a closed effect alive
    const std::function<bool()> over = [weak, until] {
        auto e = weak.lock();
        return !e || e->m_isDispose || engine::Time::TimeSinceStart() >= until;
    };
    co_await engine::WaitUntil(over);
    auto e = weak.lock();
    co_return e && !e->m_isDispose;
}

engine::Task<> BaseEffect::Play() {
    if (!ShowOrFinish()) co_return;
    co_await FinishAfterDuration();
}

engine::GameObject* BaseEffect::ShowOrFinish() {
    engine::GameObject* go = sceneObject.Get();
    if (!go) {
        // Nothing to show: end it, so it does not stay registered for ever.
        Finish();
        return nullptr;
    }
    // Applies the last SetActive, which may have come before there was an instance.
    go->SetActive(m_isActive);
    return go;
}

void BaseEffect::PointUpAlong(engine::Transform* t, const engine::Vector3& direction) {
    t->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), direction));
}

engine::Task<> BaseEffect::FinishAfterDuration() {
    if (!Config || Config->duration <= 0.0) co_return;
    // Named first: GCC 12 destroys a temporary inside a co_await expression twice.
    std::shared_ptr<BaseEffect> self = shared_from_this();
    const bool alive = co_await WaitAlive(std::move(self), Config->duration);
    if (alive) Finish();
}

void BaseEffect::ReportComplete() {
    // The handler set by EffectModule drops the module's reference to this effect. The one held by
    // Run keeps the object alive through the call.
    if (onComplete) onComplete(*this);
}

void BaseEffect::Dispose() {
    m_isDispose = true;
    if (engine::GameObject* go = sceneObject.Get()) engine::Object::Destroy(go);
    // With the reference empty, a second Dispose or the destructor finds nothing left to destroy.
    sceneObject.Reset();
}

void BaseEffect::SetActive(bool active) {
    if (engine::GameObject* go = sceneObject.Get()) go->SetActive(active);
    m_isActive = active;
}

void BaseEffect::SetPosition(const engine::Vector3& position) {
    m_pos = position;
    if (engine::GameObject* go = sceneObject.Get()) go->GetTransform()->SetLocalPosition(position);
}

void BaseEffect::SetWorldPosition(const engine::Vector3& position) {
    // The effect and the position are passed as parameters, not captured: the lambda object is
    // gone after this statement, while its coroutine may still be waiting and reads only its own
    // copies. The weak pointer lets the effect die meanwhile.
    [](std::weak_ptr<BaseEffect> weak, engine::Vector3 p) -> engine::Task<> {
        const std::function<bool()> placed = [weak] {
            auto e = weak.lock();
            return !e || e->m_isDispose || e->HasSceneObject();
        };
        co_await engine::WaitUntil(placed);
        if (auto e = weak.lock(); e && e->HasSceneObject()) e->sceneObject->GetTransform()->SetPosition(p);
    }(weak_from_this(), position)
                                                                  .Forget();
}

} // namespace GameFramework
