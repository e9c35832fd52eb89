/*
 * Declares a maskable graphic that holds a texture and a UV rectangle and asks for a redraw when
 * either is set.
 */
#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

void RegisterEngineTypes();

/// A texture drawn in the rectangle through a UV rectangle.
class RawImage : public MaskableGraphic {
    ENGINE_TYPE("engine.RawImage")

public:
    Texture2D* GetTexture() const { return m_texture.Get(); }
    void SetTexture(Texture2D* texture) { m_texture = texture; SetAllDirty(); }
    Rect GetUvRect() const { return m_uvRect; }
    // UVs live only in the vertices, so the mesh alone is marked; a new texture marks everything.
    void SetUvRect(const Rect& r) { m_uvRect = r; SetVerticesDirty(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend void RegisterUiTypes();
    Ref<Texture2D> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace engine
