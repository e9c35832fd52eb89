/*
 * Keeps a tree of transforms in which each node stores its pose relative to its parent. World
 * values are not cached: getters climb the parent links on each call, and world setters convert
 * back into the parent's space before storing. Re-parenting and reordering edit the parent's child
 * list and the link to it together, then bump the hierarchy version.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformLevel.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace engine {

namespace {
// A zero divisor yields 0 instead of infinity or NaN, so an axis flattened by a zero scale comes
// back as 0.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
} // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return m_children[index];
}

// Takes the first child, in sibling order, that matches each path part and never backtracks: with
// two children named "a", "a/b" looks only under the first. An empty path gives null, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->m_children)
            if (c->GetGameObject()->GetName() == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A root has no parent list to search, so its place among the scene's roots is used, or 0 when it
// is not listed there.
int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        auto roots = GetGameObject()->GetScene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), GetGameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& sib = m_parent->m_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& sib = m_parent->m_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The index counts positions after removal: moving A to 2 in [A, B, C] leaves [B, C] and gives
    // [B, C, A]. SetAsLastSibling passes 3 here, which clamps to 2.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    BumpHierarchyVersion(m_parent);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->GetChildCount());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf starts at the transform itself, so this also refuses making it its own parent. A
    // cycle would leave the upward walks without an end.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Transform::SetParent: a transform cannot become a child of its own descendant");
        return;
    }
    // Read before the links change, since these getters go through the old parent.
    const Vector3 worldPos = GetPosition();
    const Quaternion worldRot = GetRotation();
    const Vector3 worldScale = GetLossyScale();

    if (m_parent) {
        std::erase(m_parent->m_children, this);
        BumpHierarchyVersion(m_parent);
    }
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    BumpHierarchyVersion(this);
    if (parent) {
        GameObject* go = GetGameObject();
        if (parent->GetGameObject()->GetScene() != go->GetScene()) go->MoveToScene(parent->GetGameObject()->GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
        // Undoes the parent's scale per axis: world scale 6 under a parent scale of 3 stores 2.
        // Under a zero parent scale the axis is stored as 0.
        m_localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    GetGameObject()->RefreshHierarchyActivity();
}

Vector3 Transform::GetPosition() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::SetPosition(const Vector3& p) { m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p; }

Quaternion Transform::GetRotation() const { return m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation; }

void Transform::SetRotation(const Quaternion& q) {
    m_localRotation = m_parent ? Quaternion::Inverse(m_parent->GetRotation()) * q : q;
}

Vector3 Transform::GetLossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->GetLossyScale(), m_localScale) : m_localScale;
}

// One level at a time: scaling by the lossy scale after the world rotation would be wrong as soon
// as a parent's scale is not uniform and a child below it is turned.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 inParent = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, local);
    return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 ParentToLocalPoint(const Transform& t, const Vector3& inParent) {
    const Vector3 v = Quaternion::Inverse(t.GetLocalRotation()) * (inParent - t.GetLocalPosition());
    const Vector3 scale = t.GetLocalScale();
    return {SafeDiv(v.x, scale.x), SafeDiv(v.y, scale.y), SafeDiv(v.z, scale.z)};
}

// Recurses to the root first, then undoes one level at a time on the way down, the reverse order
// of TransformPoint.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return ParentToLocalPoint(*this, m_parent ? m_parent->InverseTransformPoint(world) : world);
}

} // namespace engine
