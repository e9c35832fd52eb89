/*
 * Creates effects from config rows, keeps the running ones by UID and owns the root objects they
 * can hang under. The Show overloads go through ShowEffect to CreateEffectOfRow, which reads the
 * table if needed, picks class and parent by the row's type and starts the effect. An effect
 * leaves the registry when its completion handler erases it, or when Close, CloseAll or Shutdown
 * removes it without a report. The roots are made when first asked for and kept until Shutdown.
 */
#include "framework/effects_audio/EffectModule.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/effects_audio/FlyEffect.h"
#include "framework/effects_audio/LineEffect.h"
#include "framework/effects_audio/UIEffect.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/ConfigRead.h"
#include "framework/ui/UIModule.h"

#include <cmath>

namespace GameFramework {

void EffectModule::Init(const ObjectArray& /*args*/) {
    m_effectData.clear();
    FinishInit();
}

// ---- Table ------------------------------------------------------------------------------

void EffectModule::ReadEffectData() {
    if (m_isDataLoaded) return;
    // Returns with the loaded flag still unset, so the next creation tries to read again.
    if (!ConfigRead::configRes && !AppSetting::UseNewRes) {
        CLog::Error("Effect:配置文件AB资源为null");
        return;
    }
    CLog::EffectLog("Effect:设置特效数据");
    if (auto rows = ConfigRead::readConfigList<EffectData>("EffectConfig")) {
        for (const auto& row : *rows) {
            if (!row) continue;
            // The first row with an id wins: of two rows with id 7 the second is logged and
            // dropped.
            if (m_effectData.contains(row->id)) CLog::Error("表[EffectConfig]中有相同键(" + std::to_string(row->id) + ")");
            else m_effectData.emplace(row->id, row);
        }
    }
    m_isDataLoaded = true;
}

void EffectModule::SetEffectData(std::map<int, std::shared_ptr<EffectData>> table) {
    m_effectData = std::move(table);
    // Marks the table as read, so that ReadEffectData does not add the config's rows to the given
    // ones.
    m_isDataLoaded = true;
}

std::shared_ptr<EffectData> EffectModule::GetEffectDataById(int id) {
    auto it = m_effectData.find(id);
    if (it != m_effectData.end()) return it->second;
    CLog::Error("未找到ID[" + std::to_string(id) + "]为的特效");
    return nullptr;
}

// ---- Creation ---------------------------------------------------------------------------

std::shared_ptr<BaseEffect> EffectModule::CreateEffectOfRow(int id, const engine::Vector3& position, const engine::Vector3& rotation,
                                                            const engine::Vector3& targetPosition, float flyTime,
                                                            engine::Transform* parent, int sortingLayerId, int sortingOrder) {
    // Must come before the lookup, since nothing else here fills the table on demand.
    ReadEffectData();
    auto row = GetEffectDataById(id);
    if (!row) return nullptr;  // nothing is built from a row that is not there
    // There are three cases. KeepTemplateOrder turns automatic sorting off and leaves the
    // template's own order. With -1 it stays on and the effect sorts itself by its canvas. Any
    // other value, such as 50, is set explicitly below.
    const bool autoSort = sortingOrder != KeepTemplateOrder;
    std::shared_ptr<BaseEffect> effect;
    switch (static_cast<EffectType>(row->type)) {
    case EffectType::Line: {
        // A line hangs under the line root whatever the caller passes; the parent only gives the
        // point where the line starts.
        const engine::Vector3 start = parent ? parent->GetPosition() : engine::Vector3{};
        effect = BaseEffect::Create<LineEffect>(row, position, rotation, start, targetPosition, GetLineRoot(), autoSort);
        break;
    }
    case EffectType::Fly:
        effect = BaseEffect::Create<FlyEffect>(row, position, rotation, targetPosition, flyTime, parent ? parent : GetUIRoot(), autoSort);
        break;
    case EffectType::Normal:
        effect = BaseEffect::Create<UIEffect>(row, position, rotation, parent ? parent : GetUIRoot(), autoSort);
        break;
    default:
        effect = BaseEffect::Create<BaseEffect>(row, position, rotation, parent ? parent : GetWorldRoot(), autoSort);
        break;
    }
    // The effect has already started here, but its instance may still be loading. SetOrder then
    // keeps the values, and SetComponent applies them later. Order 50 with layer id -1 means layer
    // "Top", order 50.
    if (sortingOrder != KeepTemplateOrder && sortingOrder != -1) {
        const std::string layer = sortingLayerId == -1 ? std::string("Top") : engine::SortingLayer::IDToName(sortingLayerId);
        effect->SetOrder(layer, sortingOrder);
    }
    return effect;
}

int EffectModule::ShowEffect(int id, const engine::Vector3& position, const engine::Vector3& rotation,
                             const engine::Vector3& targetPosition, float flyTime, engine::Transform* parent,
                             int sortingLayerId, int sortingOrder) {
    auto effect = CreateEffectOfRow(id, position, rotation, targetPosition, flyTime, parent, sortingLayerId, sortingOrder);
    if (!effect) return NoEffect;
    const int uid = effect->UID;
    m_effects[uid] = effect;
    // Captures the UID and not the effect, because an effect holding a shared pointer to itself in
    // its own handler would never be freed.
    effect->onComplete = [this, uid](BaseEffect&) { m_effects.erase(uid); };
    return uid;
}

int EffectModule::Show(int id, const engine::Vector3& position, engine::Transform* parent, int sortingLayerId, int sortingOrder) {
    return ShowEffect(id, position, {}, {}, 0.0f, parent, sortingLayerId, sortingOrder);
}

int EffectModule::Show(int id, const engine::Vector3& position, const engine::Vector3& rotation, engine::Transform* parent,
                       int sortingLayerId, int sortingOrder) {
    return ShowEffect(id, position, rotation, {}, 0.0f, parent, sortingLayerId, sortingOrder);
}

int EffectModule::Show(int id, const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& targetPosition,
                       float flyTime, engine::Transform* parent, int sortingLayerId, int sortingOrder) {
    return ShowEffect(id, position, rotation, targetPosition, flyTime, parent, sortingLayerId, sortingOrder);
}

// The two -1 values ask for automatic sorting by the surrounding canvas.
int EffectModule::Show(int id, engine::Transform* parent) { return ShowEffect(id, {}, {}, {}, 0.0f, parent, -1, -1); }

// ---- Registry ---------------------------------------------------------------------------

std::shared_ptr<BaseEffect> EffectModule::Get(int uid) const {
    auto it = m_effects.find(uid);
    return it == m_effects.end() ? nullptr : it->second;
}

void EffectModule::Close(int uid) {
    auto it = m_effects.find(uid);
    if (it == m_effects.end()) return;
    // This copy keeps the effect alive after the erase, until Stop has run.
    auto effect = it->second;
    m_effects.erase(it);
    effect->onComplete = nullptr;
    effect->Stop();
}

void EffectModule::CloseAll() {
    // The map is emptied before any effect stops, so nothing that runs during the loop can change
    // the container being walked.
    auto effects = std::exchange(m_effects, {});
    for (auto& [uid, effect] : effects) {
        effect->onComplete = nullptr;
        effect->Stop();
    }
}

double EffectModule::GetEffectDuration(int uid) const {
    auto effect = Get(uid);
    // An unknown UID gives 0 too, the same answer as for an effect without a time limit.
    return effect && effect->Config ? effect->Config->duration : 0.0;
}

void EffectModule::Shutdown() {
    // Effects are closed before the roots go, while the parents of their instances still exist.
    CloseAll();
    m_effectData.clear();
    for (auto* root : {&m_worldRoot, &m_uiRoot, &m_lineRoot}) {
        if (engine::Transform* t = root->Get()) engine::Object::Destroy(t->GetGameObject());
        // An emptied reference makes the matching getter build a new root at its next call.
        root->Reset();
    }
}

// ---- Roots ------------------------------------------------------------------------------

engine::Transform* EffectModule::GetWorldRoot() {
    if (!m_worldRoot) {
        engine::GameObject* go = engine::GameObject::Create("__WorldEffectRoot");
        // Keeps the root through scene changes, and with it the effects under it.
        engine::SceneManager::DontDestroyOnLoad(go);
        m_worldRoot = go->GetTransform();
    }
    return m_worldRoot.Get();
}

engine::Transform* EffectModule::GetUIRoot() {
    if (!m_uiRoot) {
        engine::GameObject* go = engine::GameObject::Create("_UIEffectRoot");
        UIModule* ui = GameFrameEntry::HaveModule<UIModule>();
        // Without a UI module or its canvas the root is still made, only without a parent.
        if (engine::GameObject* canvas = ui ? ui->canvas.Get() : nullptr) go->GetTransform()->SetParent(canvas->GetTransform(), false);
        m_uiRoot = go->GetTransform();
    }
    return m_uiRoot.Get();
}

engine::Transform* EffectModule::GetLineRoot() {
    if (!m_lineRoot) {
        engine::GameObject* go = engine::GameObject::Create("_LineEffectRoot");
        UIModule* ui = GameFrameEntry::HaveModule<UIModule>();
        if (engine::RectTransform* root = ui ? ui->UIRoot.Get() : nullptr) go->GetTransform()->SetParent(root->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        // Gives the line root a sorting of its own, so lines are ordered by the layer and number
        // set here and not by the canvas above them.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(100);
        canvas->SetSortingLayerName("Top");
        m_lineRoot = go->GetTransform();
    }
    return m_lineRoot.Get();
}

engine::Vector2 EffectModule::WorldToRectLocalPoint(const engine::Vector3& worldPosition) {
    UIModule* ui = GameFrameEntry::HaveModule<UIModule>();
    engine::Camera* camera = ui ? ui->UICamera.Get() : nullptr;
    engine::Transform* root = GetLineRoot();
    // The zero vector is the answer for each failure in this method, and also a valid result for a
    // point that falls on the root's origin.
    if (!camera || !root) return {};
    // World -> screen -> the ray through that pixel -> its meeting with the root's plane.
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const engine::Vector3 nearPoint = camera->ScreenToWorldPoint({screen.x, screen.y, camera->GetNearClipPlane()});
    const engine::Vector3 farPoint = camera->ScreenToWorldPoint({screen.x, screen.y, camera->GetFarClipPlane()});
    const engine::Vector3 normal = root->Forward();
    const engine::Vector3 dir = farPoint - nearPoint;
    const float denom = engine::Vector3::Dot(dir, normal);
    // The ray runs along the plane or almost so; dividing by this value would give a huge or
    // undefined distance.
    if (std::abs(denom) < 1e-6f) return {};
    // The share of the way from near to far point at which the ray meets the plane. With the plane
    // at z 100 facing along z, and points at z 1 and 1001, it is 99 / 1000 = 0.099, and 1 + 1000 *
    // 0.099 is 100 again.
    const float t = engine::Vector3::Dot(root->GetPosition() - nearPoint, normal) / denom;
    const engine::Vector3 local = root->InverseTransformPoint(nearPoint + dir * t);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return {};
    return {local.x, local.y};
}

} // namespace GameFramework
