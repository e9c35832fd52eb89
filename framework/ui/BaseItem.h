#pragma once

#include "framework/ui/UIObject.h"

#include <string>

namespace GameFramework {

class IUIoutlet;

/// A reusable piece inside a screen (a list cell, a card) bound to its own scene object.
class BaseItem : public UIObject {
    ENGINE_TYPE("GameFramework.BaseItem")

public:
    /// Copies `templateObject` under `parent` (local placement kept) and binds the copy.
    void Instantiate(engine::GameObject* templateObject, engine::Transform* parent);
    /// The same with the outlet's scene object as template.
    void Instantiate(const IUIoutlet* outlet, engine::Transform* parent);
    /// Binds an existing object without copying.
    void InstantiateNoNewItem(engine::GameObject* obj) { initSceneObject(obj); }
    /// Destroys the bound object, then forgets it.
    void Dispose() override;
    /// Last segment of the class's namespace + "/" + the class name.
    virtual std::string UIPath() const;
    virtual void Refresh() {}
};

} // namespace GameFramework
