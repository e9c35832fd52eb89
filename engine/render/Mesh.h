#pragma once

#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

/// Vertex positions and triangle indices, as data.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        triangles.clear();
    }
};

} // namespace engine
