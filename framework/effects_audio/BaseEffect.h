#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Task.h"
#include "framework/effects_audio/EffectData.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace GameFramework {

class EffectModule;

/// One shown effect: its row, where and how it is placed, and the instance of its template.
/// The template loads as soon as the effect starts; once placed and sorted the instance plays:
/// it shows and, with a positive duration, closes after that time and reports completion.
class BaseEffect : public std::enable_shared_from_this<BaseEffect> {
public:
    using CompleteHandler = std::function<void(BaseEffect&)>;

    /// Takes a UID and the placement; `Start` must follow (the factory does both).
    BaseEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
               engine::Transform* parent, bool autoSort);
    /// An effect holding only its parent: no UID, no start.
    explicit BaseEffect(engine::Transform* parent);
    virtual ~BaseEffect();
    BaseEffect(const BaseEffect&) = delete;
    BaseEffect& operator=(const BaseEffect&) = delete;

    /// Makes an effect of kind T and starts it.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto effect = std::make_shared<T>(std::forward<Args>(args)...);
        effect->Start();
        return effect;
    }

    // Lifecycle
    /// Loads the template, waits for it, then plays.
    virtual void Start();
    /// Finishes once the template has loaded or the effect has been disposed.
    virtual engine::Task<> Await();
    virtual void Dispose();
    /// Disposes without reporting completion.
    void Stop() { Dispose(); }

    // Placement
    void SetActive(bool active);
    void SetPosition(const engine::Vector3& position);
    /// Applied once, on the first frame the instance exists.
    void SetWorldPosition(const engine::Vector3& position);
    /// Sorting of every renderer and canvas of the instance; kept pending while it loads.
    void SetOrder(const std::string& layerName, int order);

    // State
    const int UID = 0;
    const std::shared_ptr<EffectData> Config;
    engine::GameObject* GetSceneObject() const { return sceneObject.Get(); }
    bool HasSceneObject() const { return static_cast<bool>(sceneObject); }
    bool IsLoadedOrDisposed() const { return m_IsLoad || m_isDispose; }
    bool IsDisposed() const { return m_isDispose; }
    int SortingOrder() const { return m_sortingOrder; }
    const std::string& SortingLayer() const { return m_sortingLayer; }
    /// The template path: "Effect/" + folder of the row's type + `res`.
    std::string TemplatePath() const;
    static std::string getEffectFolder(int type);

    CompleteHandler onComplete;

    /// Number of UIDs handed out so far.
    static int IssuedUids();

protected:
    virtual void SetComponent();
    virtual engine::Task<> Play();
    void ReportComplete();
    /// Closes the effect and reports its completion.
    void Finish() {
        Stop();
        ReportComplete();
    }
    /// The instance, shown or hidden as asked; null after finishing the effect when it has none.
    engine::GameObject* ShowOrFinish();
    /// Turns `t` so that its up axis points along `direction`.
    static void PointUpAlong(engine::Transform* t, const engine::Vector3& direction);
    /// With a positive duration in the row: waits that long, then finishes (unless closed meanwhile).
    engine::Task<> FinishAfterDuration();
    /// Seconds of scaled game time, ending early (false) when the effect is disposed meanwhile.
    static engine::Task<bool> WaitAlive(std::shared_ptr<BaseEffect> self, double seconds);

    engine::Ref<engine::Transform> m_parent;
    engine::Vector3 m_pos;
    engine::Vector3 m_rot;
    engine::Ref<engine::GameObject> sceneObject;
    bool m_isActive = true;
    bool m_IsLoad = true;
    bool m_isDispose = false;
    bool m_autoSort = true;
    int m_sortingOrder = -1;
    std::string m_sortingLayer;
    bool m_orderPending = false;

private:
    static engine::Task<> Run(std::shared_ptr<BaseEffect> self);
    engine::Task<> Load();
    static int NextUid();

    static inline std::mutex s_uidLock;
    static inline int s_uidCounter = 0;
};

} // namespace GameFramework
