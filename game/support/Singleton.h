#pragma once

#include "game/support/TypeNames.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Proj_ylm {

/// Process-wide instance made on first read of `I()`. Constructing a `T` directly while an
/// instance is stored is refused; `Release()` forgets the instance so the next read makes a
/// fresh one. `T` derives from `Singleton<T>` and has a no-argument constructor.
template <class T>
class Singleton {
public:
    static T* I() {
        if (!_Instance) _Instance = std::unique_ptr<T>(new T());
        return _Instance.get();
    }
    static void Release() { _Instance.reset(); }

    virtual ~Singleton() = default;
    virtual void Init() {}

protected:
    Singleton() {
        if (_Instance)
            throw std::logic_error("This " + TypeFullName<T>() + " Singleton Instance is not null !!!");
    }

private:
    static inline std::unique_ptr<T> _Instance;
};

/// One lazily made `T` per base template `Base` (each base keeps its own storage).
template <class T, template <class> class Base>
class LazyInstance {
public:
    static T* I() {
        if (!instance) instance = std::unique_ptr<T>(new T());
        return instance.get();
    }

private:
    static inline std::unique_ptr<T> instance;
};

/// Plain lazy instance without the duplicate check.
template <class T>
class InstanceBase : public LazyInstance<T, InstanceBase> {};

/// A second, independent plain lazy instance base.
template <class T>
class MVRInstanceBase : public LazyInstance<T, MVRInstanceBase> {};

} // namespace Proj_ylm

namespace MVR {

/// Lazy instance read through `Instance()`; constructing more is allowed.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!_Instance) _Instance = std::unique_ptr<T>(new T());
        return _Instance.get();
    }
    static void Release() { _Instance.reset(); }

    virtual ~Singleton() = default;
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> _Instance;
};

} // namespace MVR
