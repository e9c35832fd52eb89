#pragma once

#include "framework/kernel/RunServices.h"
#include "game/support/TypeNames.h"

#include <stdexcept>
#include <string>

namespace Proj_ylm {

template <class T>
class Singleton;

/// Instances a singleton has let go of: the run's services object keeps them until its
/// teardown, so a pointer taken before the release stays valid for the rest of the run;
/// nothing reaches them through the singleton any more.
template <class T, class Tag = Singleton<T>>
class RetiredInstances {
public:
    /// Retires the instance kept under `Tag` (the next read makes a fresh one).
    static void Keep() { GameFramework::RunServices::Current().Retire<Tag>(); }
    /// Frees the retired instances now; only for a caller that knows no pointer to them is left
    /// (a benchmark that boots many times in one process).
    static void Free() { GameFramework::RunServices::Current().FreeRetired<Tag>(); }
};

/// The run's instance, made on first read of `I()` and owned by the run's services object.
/// Constructing a `T` directly while an instance is stored is refused; `Release()` forgets the
/// instance (the old object stays as it is until the run ends, and pointers to it stay valid)
/// so the next read makes a fresh one. `T` derives from `Singleton<T>` and has a no-argument
/// constructor.
template <class T>
class Singleton {
public:
    static T* I() {
        return GameFramework::RunServices::Of<T, Singleton<T>>([] { return new T(); });
    }
    static void Release() { RetiredInstances<T>::Keep(); }

    virtual ~Singleton() = default;
    virtual void Init() {}

protected:
    Singleton() {
        if (GameFramework::RunServices::Current().Find<T, Singleton<T>>())
            throw std::logic_error("This " + TypeFullName<T>() + " Singleton Instance is not null !!!");
    }
};

/// One lazily made `T` per base template `Base` (each base keeps its own instance), owned by
/// the run's services object.
template <class T, template <class> class Base>
class LazyInstance {
public:
    static T* I() {
        return GameFramework::RunServices::Of<T, LazyInstance<T, Base>>([] { return new T(); });
    }
};

/// Plain lazy instance without the duplicate check.
template <class T>
class InstanceBase : public LazyInstance<T, InstanceBase> {};

/// A second, independent plain lazy instance base.
template <class T>
class MVRInstanceBase : public LazyInstance<T, MVRInstanceBase> {};

} // namespace Proj_ylm

namespace MVR {

/// The run's instance read through `Instance()`; constructing more is allowed. `Release()`
/// forgets the instance as the game's `Singleton` does.
template <class T>
class Singleton {
public:
    static T* Instance() {
        return GameFramework::RunServices::Of<T, Singleton<T>>([] { return new T(); });
    }
    static void Release() { Proj_ylm::RetiredInstances<T, Singleton<T>>::Keep(); }

    virtual ~Singleton() = default;
    virtual void Init() {}
};

} // namespace MVR
