/*
 * Ties a component to its owning object, which does the actual freeing when the component is
 * destroyed.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const { return m_gameObject ? m_gameObject->GetTransform() : nullptr; }

void Component::DestroyNow() {
    if (m_gameObject) m_gameObject->DetachComponent(this);  // frees this
}

} // namespace engine
