#pragma once

#include "engine/physics/Collider.h"

#include <memory>

class btTriangleMesh;

namespace engine {

/// A static triangle mesh in the object's local space: `vertices` holds x, y, z per vertex and
/// `triangles` three vertex indices per face. Indices out of range drop their face.
class MeshCollider final : public Collider {
    ENGINE_TYPE("engine.MeshCollider")

public:
    MeshCollider();
    ~MeshCollider() override;
    void SetMesh(std::vector<float> vertexData, std::vector<int> triangleData);
    /// Faces that made it into the shape at the last build.
    int FaceCount() const { return m_faces; }

    std::vector<float> vertices;
    std::vector<int> triangles;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

private:
    std::unique_ptr<btTriangleMesh> m_mesh;  ///< referenced by the shape; outlives it
    int m_faces = 0;
};

} // namespace engine
