/*
 * Builds a quad mesh from a rectangle and a colour, and works out the material and the hit test
 * that go with it. Setters only raise dirty flags; GetMesh turns a raised vertex flag into a
 * Rebuild, which sends one vertex buffer through OnPopulateMesh and then through the object's mesh
 * modifiers. GetMaterialForRendering chains material modifiers the same way but caches nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHooks.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    // An equal colour leaves the mesh clean, so setting the same value again costs no rebuild.
    if (c == m_color) return;
    m_color = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* material) {
    m_material = material;
    SetMaterialDirty();
}

Material* Graphic::GetMaterialForRendering() {
    Material* current = GetMaterial();
    for (const auto& c : GetGameObject()->GetAllComponents()) {
        auto* modifier = dynamic_cast<IMaterialModifier*>(c.get());
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        // Each modifier receives the previous one's result, so component order matters. A modifier
        // that is not a Behaviour has no enabled state and takes part regardless.
        if (modifier && !c->IsDestroyRequested() && (!behaviour || behaviour->IsEnabled()))
            current = modifier->GetModifiedMaterial(current);
    }
    return current;
}

bool Graphic::Raycast(const Vector2& screenPoint, Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return false;
    for (Transform* t = GetTransform(); t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->GetAllComponents()) {
            auto* filter = ComponentAs<ICanvasRaycastFilter>(c.get());
            if (!filter) continue;
            auto* behaviour = ComponentAs<Behaviour>(c.get());
            if (!filter || c->IsDestroyRequested() || (behaviour && !behaviour->IsEnabled())) continue;
            // One refusing filter settles the test, whether it sits on this object or on an
            // ancestor.
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // An own sorting canvas ends the walk: filters above it do not reach into it.
        if (Canvas* canvas = FindComponent<Canvas>(t->GetGameObject()); canvas && canvas->GetOverrideSorting()) break;
    }
    return true;
}

RectTransform* Graphic::GetRectTransform() const { return FindComponent<RectTransform>(GetGameObject()); }

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = GetTransform(); t; t = t->GetParent())
        if (Canvas* c = FindComponent<Canvas>(t->GetGameObject()); c && c->IsEnabled()) return c;
    return nullptr;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color32 c = m_color.ToColor32();
    // Corners run min-min, min-max, max-max, max-min, so both triangles share the diagonal from
    // vertex 0 to vertex 2.
    vh.AddVert({r.XMin(), r.YMin(), 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.XMax(), r.YMin(), 0}, c, {1, 0, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild() {
    VertexHelper vh;
    OnPopulateMesh(vh);
    for (const auto& c : GetGameObject()->GetAllComponents()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        if (modifier && !c->IsDestroyRequested() && (!behaviour || behaviour->IsEnabled())) modifier->ModifyMesh(vh);
    }
    vh.FillMesh(m_mesh);
    // The flags drop after the modifiers ran, so a SetVerticesDirty made during the build is
    // cleared too.
    m_verticesDirty = false;
    m_materialDirty = false;
    ++m_rebuildCount;
}

const UIMesh& Graphic::GetMesh() {
    // A material change alone does not rebuild the mesh.
    if (m_verticesDirty) Rebuild();
    return m_mesh;
}

} // namespace engine
