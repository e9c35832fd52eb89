#pragma once

#include "game/support/TypeNames.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Proj_ylm {

/// Keeps instances a singleton has let go of until the process ends, so a pointer taken before
/// the release stays valid; nothing reaches them through the singleton any more.
template <class T>
class RetiredInstances {
public:
    static void Keep(std::unique_ptr<T> old) {
        if (old) Kept().push_back(std::move(old));
    }
    /// Frees the kept instances; only for a caller that knows no pointer to them is left (a
    /// benchmark that boots many times in one process).
    static void Free() { Kept().clear(); }

private:
    static std::vector<std::unique_ptr<T>>& Kept() {
        static std::vector<std::unique_ptr<T>> kept;
        return kept;
    }
};

/// Process-wide instance made on first read of `I()`. Constructing a `T` directly while an
/// instance is stored is refused; `Release()` forgets the instance (the old object stays as it
/// is, and pointers to it stay valid) so the next read makes a fresh one. `T` derives from
/// `Singleton<T>` and has a no-argument constructor.
template <class T>
class Singleton {
public:
    static T* I() {
        if (!_Instance) _Instance = std::unique_ptr<T>(new T());
        return _Instance.get();
    }
    static void Release() { RetiredInstances<T>::Keep(std::move(_Instance)); }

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

/// Lazy instance read through `Instance()`; constructing more is allowed. `Release()` forgets the
/// instance as the game's `Singleton` does.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!_Instance) _Instance = std::unique_ptr<T>(new T());
        return _Instance.get();
    }
    static void Release() { Proj_ylm::RetiredInstances<T>::Keep(std::move(_Instance)); }

    virtual ~Singleton() = default;
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> _Instance;
};

} // namespace MVR
