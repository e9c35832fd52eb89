#pragma once
// Hooks the UI calls on components of a graphic's object: mesh rewriting, hit testing and
// the material a graphic draws with.

#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Material;
class VertexHelper;

/// Rewrites a graphic's mesh after the graphic built it (outline, shadow, gradients).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

/// Decides whether a screen point over the graphic's rectangle counts as a hit.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) = 0;
};

/// Replaces the material a graphic draws with (stencil masks and the like).
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual Material* GetModifiedMaterial(Material* baseMaterial) = 0;
};

} // namespace engine
