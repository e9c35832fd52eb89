#pragma once

#include "engine/core/Reflectable.h"

#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared control block of one object: outlives it, so weak handles can tell it is gone.
struct ObjectLife {
    Object* target = nullptr;
};

/// Base of everything the engine owns and others may hold weakly: scene objects, components
/// and (later) assets. Destruction requested through Destroy takes effect at the end of the frame.
class Object : public Reflectable {
public:
    Object();
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity
    int GetInstanceID() const { return m_instanceId; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<ObjectLife>& Life() const { return m_life; }

    // Destruction
    /// Marks the object for destruction at the end of the current frame (or after `delaySeconds`
    /// of scaled time). Null and already-marked objects are ignored.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    /// Destroys at once; callers must not be iterating what they destroy. An object whose
    /// destruction is already under way is left alone; one that owns such an object (a callback
    /// of its destruction is still running) goes at the end of the frame instead.
    static void DestroyImmediate(Object* obj);
    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    /// Performs the destruction: detaches from the owner and frees the object.
    virtual void DestroyNow() = 0;
    /// Why this object may not be destroyed on its own; null when it may.
    virtual const char* DestroyRefusal() const { return nullptr; }
    /// True while an object this one owns is inside its own destruction.
    virtual bool OwnsObjectBeingDestroyed() const { return false; }
    bool IsBeingDestroyed() const { return m_destroying; }

private:
    friend class Player;
    friend class GameObject;
    std::string m_name;
    int m_instanceId;
    bool m_destroyRequested = false;
    bool m_destroying = false;  ///< DestroyNow has begun; the object is freed when it returns
    std::shared_ptr<ObjectLife> m_life;
};

/// Weak handle to an engine object: reads as empty once the target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : m_life(obj ? obj->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        return m_life && m_life->target ? static_cast<T*>(m_life->target) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { m_life.reset(); }

    /// Points `slot`, a Ref<T>, at `obj` when it is a T; answers whether it was (stored
    /// references of templates are filled through this).
    static bool AssignFrom(void* slot, Object* obj) {
        T* target = dynamic_cast<T*>(obj);
        if (!target) return false;
        *static_cast<Ref*>(slot) = Ref(target);
        return true;
    }

private:
    std::shared_ptr<ObjectLife> m_life;
};

} // namespace engine
