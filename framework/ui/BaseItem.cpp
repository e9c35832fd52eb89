/*
 * Creates, binds and destroys the scene object behind a reusable piece of a screen.
 */
#include "framework/ui/BaseItem.h"

#include "framework/ui/BaseUI.h"
#include "framework/ui/IUIoutlet.h"

namespace GameFramework {

// A null template leaves the item unbound, as does a null outlet in the overload below.
void BaseItem::Instantiate(engine::GameObject* templateObject, engine::Transform* parent) {
    if (!templateObject) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*templateObject, parent);
    initSceneObject(copy);
}

void BaseItem::Instantiate(const IUIoutlet* outlet, engine::Transform* parent) {
    if (outlet) Instantiate(outlet->MsceneObject(), parent);
}

void BaseItem::Dispose() {
    // The object is destroyed before the base Dispose, which forgets the reference needed here.
    if (engine::GameObject* go = sceneObject.Get()) engine::Object::Destroy(go);
    UIObject::Dispose();
}

std::string BaseItem::UIPath() const { return BaseUI::PathOf(GetTypeName()); }

} // namespace GameFramework
