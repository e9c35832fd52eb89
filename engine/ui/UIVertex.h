#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <vector>

namespace engine {

/// One vertex of a UI mesh.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    static UIVertex Simple() { return {}; }
    bool operator==(const UIVertex&) const = default;
};

/// The mesh a graphic draws: vertices and triangle indices (three per triangle).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

} // namespace engine
