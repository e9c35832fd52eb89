#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/effects_audio/BaseEffect.h"
#include "framework/effects_audio/EffectData.h"
#include "framework/effects_audio/EffectType.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

#include <map>
#include <memory>

namespace engine {
class RectTransform;
}

namespace GameFramework {

/// Framework module of the visual effects: effects by "EffectConfig" id, kept by UID until they
/// end or are closed, under three roots when the caller names no parent.
class EffectModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.EffectModule")

public:
    /// The UID answered when no effect could be made (the id is not in the table).
    static constexpr int NoEffect = -1;
    /// Sorting order that leaves the template's sorting untouched.
    static constexpr int KeepTemplateOrder = -9999;

    int Priority() const override { return ModulePriority::EffectModule; }
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override;

    // Showing (every form answers the UID, or NoEffect)
    int Show(int id, const engine::Vector3& position, engine::Transform* parent, int sortingLayerId, int sortingOrder);
    int Show(int id, const engine::Vector3& position, const engine::Vector3& rotation, engine::Transform* parent,
             int sortingLayerId, int sortingOrder);
    int Show(int id, const engine::Vector3& position, const engine::Vector3& rotation, const engine::Vector3& targetPosition,
             float flyTime, engine::Transform* parent, int sortingLayerId, int sortingOrder);
    int Show(int id, engine::Transform* parent);

    // Registry
    std::shared_ptr<BaseEffect> Get(int uid) const;
    void Close(int uid);
    void CloseAll();
    double GetEffectDuration(int uid) const;
    std::size_t Count() const { return m_effects.size(); }

    // Table
    std::shared_ptr<EffectData> GetEffectDataById(int id);
    void ReadEffectData();
    void SetEffectData(std::map<int, std::shared_ptr<EffectData>> table);

    // Creation without registration
    /// An effect of the row's kind, as T (null for a missing row or another kind).
    template <class T = BaseEffect>
    std::shared_ptr<T> CreateEffect(int id, const engine::Vector3& position, const engine::Vector3& rotation,
                                    const engine::Vector3& targetPosition, float flyTime, engine::Transform* parent,
                                    int sortingLayerId, int sortingOrder) {
        return std::dynamic_pointer_cast<T>(
            CreateEffectOfRow(id, position, rotation, targetPosition, flyTime, parent, sortingLayerId, sortingOrder));
    }
    template <class T = BaseEffect>
    std::shared_ptr<T> CreateEffect(int id, engine::Transform* parent, int sortingOrder) {
        return CreateEffect<T>(id, {}, {}, {}, 0.0f, parent, -1, sortingOrder);
    }

    // Roots and projection
    engine::Transform* GetWorldRoot();
    engine::Transform* GetUIRoot();
    engine::Transform* GetLineRoot();
    /// A world point through the UI camera into the line root's local plane; zero when it fails.
    engine::Vector2 WorldToRectLocalPoint(const engine::Vector3& worldPosition);

private:
    std::shared_ptr<BaseEffect> CreateEffectOfRow(int id, const engine::Vector3& position, const engine::Vector3& rotation,
                                                  const engine::Vector3& targetPosition, float flyTime,
                                                  engine::Transform* parent, int sortingLayerId, int sortingOrder);
    int ShowEffect(int id, const engine::Vector3& position, const engine::Vector3& rotation,
                   const engine::Vector3& targetPosition, float flyTime, engine::Transform* parent, int sortingLayerId,
                   int sortingOrder);

    std::map<int, std::shared_ptr<BaseEffect>> m_effects;
    std::map<int, std::shared_ptr<EffectData>> m_effectData;
    bool m_isDataLoaded = false;
    engine::Ref<engine::Transform> m_worldRoot;
    engine::Ref<engine::Transform> m_uiRoot;
    engine::Ref<engine::Transform> m_lineRoot;
};

} // namespace GameFramework
