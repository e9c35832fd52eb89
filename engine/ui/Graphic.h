#pragma once

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class VertexHelper;
void RegisterEngineTypes();

/// Something the UI draws in a rectangle: it builds a vertex mesh (OnPopulateMesh), which the
/// mesh modifiers on its object then rewrite, and takes part in hit tests. The mesh is rebuilt
/// when read after a change marked it dirty.
class Graphic : public Behaviour {
    ENGINE_TYPE("engine.Graphic")

public:
    // Appearance
    Color GetColor() const { return m_color; }
    void SetColor(const Color& c);
    Material* GetMaterial() const { return m_material.Get(); }
    void SetMaterial(Material* material);
    /// The material after the material modifiers on this object, in component order.
    Material* GetMaterialForRendering();

    // Hit tests
    bool GetRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    /// Whether the point counts as a hit, after the raycast filters on this object and above.
    virtual bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const;

    // Hierarchy
    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas on this object or above.
    Canvas* GetCanvas() const;

    // Mesh
    void SetVerticesDirty() { m_verticesDirty = true; }
    void SetMaterialDirty() { m_materialDirty = true; }
    void SetAllDirty() { SetVerticesDirty(); SetMaterialDirty(); }
    bool IsVerticesDirty() const { return m_verticesDirty; }
    /// Builds the mesh now: OnPopulateMesh, then every enabled mesh modifier in component order.
    void Rebuild();
    /// The current mesh, rebuilt first when dirty.
    const UIMesh& GetMesh();
    /// Number of rebuilds so far (for tests and profiling).
    int RebuildCount() const { return m_rebuildCount; }

protected:
    /// Fills `vh` with the graphic's own mesh; the base draws one quad over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetAllDirty(); }

    Color m_color = Color::White();

private:
    friend void RegisterUiTypes();
    Ref<Material> m_material;
    bool m_raycastTarget = true;
    bool m_verticesDirty = true;
    bool m_materialDirty = true;
    int m_rebuildCount = 0;
    UIMesh m_mesh;
};

} // namespace engine
