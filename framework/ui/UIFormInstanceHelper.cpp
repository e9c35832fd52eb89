/*
 * Bridges generic Object pointers to GameObject cloning through a checked cast, so a null or
 * differently typed asset gives null.
 */
#include "framework/ui/UIFormInstanceHelper.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

engine::Object* UIFormInstanceHelper::InstantiateUIForm(engine::Object* asset) {
    auto* go = dynamic_cast<engine::GameObject*>(asset);
    return go ? engine::GameObject::Instantiate(*go) : nullptr;
}

void UIFormInstanceHelper::ReleaseUIForm(engine::Object* /*asset*/, engine::Object* instance) {
    if (instance) engine::Object::Destroy(instance);
}

} // namespace GameFramework
