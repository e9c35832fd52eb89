/*
 * Runs the life of a scene object, from its creation in a scene to its release from it. Components
 * other than the transform enter through Attach, which registers behaviours with the frame loop
 * and wakes them at once if the object is active. Activity is cached in m_activeInHierarchy;
 * RefreshHierarchyActivity pushes a change down the transform tree and fires the callbacks.
 * Instantiate builds the copied tree with that flag off and then refreshes its root, while
 * DestroyNow takes down children, then behaviours, then the object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), m_scene(scene) {
    // The transform goes in first, so it sits at index 0 and the destructor, popping from the
    // back, frees it last.
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go last to first, the transform last of all.
    while (!m_components.empty()) m_components.pop_back();
    ForgetSubtreeVersion(m_transform);
    BumpHierarchyVersion();
}

GameObject* GameObject::Create(std::string name) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) throw std::logic_error("GameObject::Create needs a running player");
    return scene->CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    // Index -1 stands for the DontDestroyOnLoad scene, which is therefore searched first: with two
    // loaded scenes, i runs -1, 0, 1.
    for (int i = -1; i < SceneManager::SceneCount(); ++i) {
        Scene* scene = i < 0 ? SceneManager::DontDestroyOnLoadScene() : SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (GameObject* go : scene->GetAllGameObjects())
            if (go->ActiveInHierarchy() && !go->IsDestroyRequested() && go->GetName() == name) return go;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (int i = -1; i < SceneManager::SceneCount(); ++i) {
        Scene* scene = i < 0 ? SceneManager::DontDestroyOnLoadScene() : SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (GameObject* go : scene->GetAllGameObjects())
            if (go->ActiveInHierarchy() && !go->IsDestroyRequested() && go->CompareTag(tag)) return go;
    }
    return nullptr;
}

namespace {
// Walks from the component's own type up through its bases by name, so an AudioSource copies its
// volume and then whatever Behaviour registers. Fields lacking a getter or setter are skipped, and
// the depth limit ends the walk if base names form a cycle.
void CopyFields(const TypeRegistry& registry, const TypeInfo* type, const Reflectable& from, Reflectable& to) {
    for (int depth = 0; type && depth < 64; ++depth) {
        for (const auto& f : type->fields)
            if (f.get && f.set) f.set(to, f.get(from));
        type = type->baseName.empty() ? nullptr : registry.Find(type->baseName);
    }
}
} // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    // A parent decides the scene, so the copy lands beside it even when another scene is active.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : SceneManager::GetActiveScene();
    if (!scene) throw std::logic_error("GameObject::Instantiate needs a running player");
    // The whole tree exists before any Awake runs, so Awake may look at children and fields.
    GameObject* copy = CopyTree(original, parent, scene);
    // Turns the cached flag on and runs the callbacks, each object before its children. If the
    // original's own flag is off, the copy stays inactive and nothing wakes.
    copy->RefreshHierarchyActivity();
    return copy;
}

GameObject* GameObject::CopyTree(const GameObject& original, Transform* parent, Scene* scene) {
    // Taken before the copy is attached: the parent may be the original itself.
    std::vector<const GameObject*> children;
    for (Transform* child : original.m_transform->m_children)
        if (!child->GetGameObject()->IsDestroyRequested()) children.push_back(child->GetGameObject());

    GameObject* copy = scene->CreateGameObject(original.GetName());
    copy->m_activeSelf = original.m_activeSelf;
    // Off while the tree is built: Attach refreshes each behaviour, and an active object would run
    // Awake there, before later components and children exist.
    copy->m_activeInHierarchy = false;
    copy->m_layer = original.m_layer;
    copy->m_tag = original.m_tag;
    Transform* t = copy->m_transform;
    t->m_localPosition = original.m_transform->m_localPosition;
    t->m_localRotation = original.m_transform->m_localRotation;
    t->m_localScale = original.m_transform->m_localScale;
    if (parent) {
        t->m_parent = parent;
        parent->m_children.push_back(t);
        BumpHierarchyVersion(t);
    }

    const auto& registry = TypeRegistry::Instance();
    for (const auto& c : original.m_components) {
        // The transform already exists and had its pose copied above.
        if (c.get() == original.m_transform || c->IsDestroyRequested()) continue;
        const TypeInfo* type = registry.Find(c->GetTypeName());
        // A class without a name of its own reports its base's name: making that base would
        // swap the component for another one.
        if (type && type->cppType != std::type_index(typeid(*c))) type = nullptr;
        auto created = type ? registry.CreateAs<Component>(type->fullName) : nullptr;
        if (!created) {
            Debug::LogWarning("Instantiate: component type '" + std::string(c->GetTypeName()) + "' cannot be created and is left out");
            continue;
        }
        CopyFields(registry, type, *c, *created);
        created->CopiedFrom(*c);
        // Written directly because the component has no object yet; Attach does the refresh. The
        // static_cast holds because the type check above matched the exact dynamic type.
        if (auto* srcB = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour*>(created.get())->m_enabled = srcB->m_enabled;
        copy->Attach(std::move(created));
    }
    for (const GameObject* child : children) CopyTree(*child, t, scene);
    return copy;
}

Component* GameObject::AddComponent(std::string_view fullTypeName) {
    auto comp = TypeRegistry::Instance().CreateAs<Component>(fullTypeName);
    // An object has exactly one transform, made by its constructor, so a second one is refused and
    // freed here.
    if (!comp || dynamic_cast<Transform*>(comp.get())) return nullptr;
    Component* raw = comp.get();
    Attach(std::move(comp));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    // Owner and list entry are set before the refresh below, since Awake may run inside it and
    // look up this component or its siblings.
    comp->m_gameObject = this;
    Component* raw = comp.get();
    m_components.push_back(std::move(comp));
    BumpHierarchyVersion(m_transform);
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        // Registration precedes the refresh, because RefreshActivity syncs the live list only for
        // behaviours that have a registration order.
        if (FrameLoop* p = FrameLoop::Current()) p->RegisterBehaviour(b);
        b->RefreshActivity();
    }
}

void GameObject::DetachComponent(Component* comp) {
    auto it = std::find_if(m_components.begin(), m_components.end(), [comp](const auto& c) { return c.get() == comp; });
    if (it == m_components.end()) return;
    // Held until the end of the scope, so the component's destructor runs after the list no longer
    // contains it.
    auto owned = std::move(*it);
    m_components.erase(it);
    BumpHierarchyVersion(m_transform);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Only the object's own flag changes here. Under an inactive parent the refresh finds no
    // difference, and the callbacks wait until the parent is activated.
    m_activeSelf = active;
    RefreshHierarchyActivity();
}

void GameObject::RefreshHierarchyActivity() {
    Transform* parent = m_transform->GetParent();
    bool now = m_activeSelf && (!parent || parent->GetGameObject()->m_activeInHierarchy);
    // An unchanged result ends the walk: the descendants depend on this flag and their own, so
    // theirs cannot have changed through this object.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    BumpHierarchyVersion(m_transform);
    // Index loop: callbacks may add components.
    for (size_t i = 0; i < m_components.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(m_components[i].get())) b->RefreshActivity();
    // A copy, because a callback that attaches or removes a child would invalidate iteration over
    // the live list.
    auto children = m_transform->m_children;
    for (Transform* c : children) c->GetGameObject()->RefreshHierarchyActivity();
}

void GameObject::MoveToScene(Scene* scene) {
    if (scene == m_scene) return;
    // Ownership passes through this local: the old scene gives the object up before the new one
    // takes it, and the children then follow one by one.
    auto owned = m_scene->Release(this);
    m_scene = scene;
    if (owned) scene->Adopt(std::move(owned));
    for (Transform* c : m_transform->m_children) c->GetGameObject()->MoveToScene(scene);
}

bool GameObject::SendMessage(std::string_view method, const std::string& arg) {
    const auto& registry = TypeRegistry::Instance();
    // Handles rather than pointers, since a message handler may destroy components that are still
    // waiting their turn.
    std::vector<Ref<Component>> targets;
    for (const auto& c : m_components) targets.emplace_back(c.get());
    bool received = false;
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        const TypeInfo* type = registry.Find(c->GetTypeName());
        // The search starts at the component's own type and stops at the first match, so a derived
        // type's handler hides its base's and each component receives the message at most once.
        for (int depth = 0; type && depth < 64; ++depth) {
            auto it = type->messages.find(method);
            if (it != type->messages.end()) {
                it->second(*c, arg);
                received = true;
                break;
            }
            type = type->baseName.empty() ? nullptr : registry.Find(type->baseName);
        }
    }
    return received;
}

bool GameObject::OwnsObjectBeingDestroyed() const {
    for (const auto& c : m_components)
        if (c->IsBeingDestroyed()) return true;
    // Looks through the whole subtree, but not at this object's own state, which the caller has to
    // check itself.
    for (Transform* child : m_transform->m_children) {
        const GameObject* go = child->GetGameObject();
        if (go->IsBeingDestroyed() || go->OwnsObjectBeingDestroyed()) return true;
    }
    return false;
}

void GameObject::DestroyNow() {
    // Handles, not pointers: a callback may destroy a sibling or a component at once.
    std::vector<Ref<GameObject>> children;
    for (Transform* c : m_transform->m_children) children.emplace_back(c->GetGameObject());
    for (auto& ref : children)
        if (GameObject* child = ref.Get()) DestroyImmediate(child);

    std::vector<Ref<Behaviour>> behaviours;
    // Collects from last to first, so behaviours are destroyed in the reverse of the order they
    // were attached. Other components stay until the object's destructor.
    for (size_t i = m_components.size(); i-- > 0;)
        if (auto* b = dynamic_cast<Behaviour*>(m_components[i].get())) behaviours.emplace_back(b);
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) DestroyImmediate(b);  // callbacks, then detach (frees b)

    // Children still attached (added by callbacks, or inside their own destruction already)
    // become roots of the scene rather than point at a freed parent.
    auto late = std::move(m_transform->m_children);
    m_transform->m_children.clear();
    for (Transform* c : late) {
        c->m_parent = nullptr;
        // Without a parent only the object's own flag counts, so a child that was inactive because
        // of this object may wake up here.
        c->GetGameObject()->RefreshHierarchyActivity();
    }
    Transform* parent = m_transform->m_parent;
    // The parent must drop its pointer before the release below frees the transform.
    if (parent) std::erase(parent->m_children, m_transform);
    m_transform->m_parent = nullptr;
    BumpHierarchyVersion(parent ? parent : m_transform);
    auto self = m_scene->Release(this);  // frees this at the end of the scope
}

} // namespace engine
