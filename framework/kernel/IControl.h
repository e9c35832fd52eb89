#pragma once

#include "framework/kernel/RunServices.h"

namespace GameFramework {

/// Contract of a game logic controller, ticked by the logic-controller module.
class IControl {
public:
    virtual ~IControl() = default;
    /// Kept by each controller for its own use; the module does not consult it.
    virtual bool ActiveUpdate() const = 0;
    virtual void ActiveUpdate(bool value) = 0;
    virtual void OnInit() = 0;
    virtual void Updata(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDispose() = 0;
};

/// Gives a controller class T its single instance of the run, created on first access and
/// owned by the run's services object.
template <class T>
class ControlBase : public IControl {
public:
    static T* I() {
        return RunServices::Of<T, ControlBase<T>>([] { return new T(); });
    }
    bool ActiveUpdate() const override { return m_activeUpdate; }
    void ActiveUpdate(bool value) override { m_activeUpdate = value; }

private:
    bool m_activeUpdate = true;
};

} // namespace GameFramework
