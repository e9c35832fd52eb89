// The static collider shapes: box, sphere, plane and triangle mesh.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using physics_detail::ToBt;

void BoxCollider::SetSize(const Vector3& s) {
    size = WriteVector3(s);
    Rebuild();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    const Vector3 half = Vector3::Scale(GetSize(), scale) * 0.5f;
    // Half extents must not be negative, so a mirrored scale is folded back: size (2, 1, 4) with
    // scale (1, -3, 0.5) gives (1, 1.5, 1).
    Vector3 h{std::abs(half.x), std::abs(half.y), std::abs(half.z)};
    auto shape = std::make_unique<btBoxShape>(ToBt(h));
    // The default margin would round thin boxes; keep it inside the smallest half extent.
    shape->setMargin(std::min({0.04f, h.x, h.y, h.z}));
    return shape;
}

void SphereCollider::SetRadius(float r) {
    radius = r;
    Rebuild();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    // The largest axis decides, as a sphere can't stretch: radius 0.5 with scale (1, -4, 2) gives
    // 2. A negative radius becomes 0.
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(0.0f, radius * s));
}

// An endless plane has no size to scale; normal +y and constant 0 put it through the shape's own
// origin.
std::unique_ptr<btCollisionShape> PlaneCollider::BuildShape(const Vector3& /*scale*/) {
    return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<float> vertexData, std::vector<int> triangleData) {
    vertices = std::move(vertexData);
    triangles = std::move(triangleData);
    Rebuild();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    auto mesh = std::make_unique<btTriangleMesh>();
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    // Reads three floats per vertex, so index 2 takes floats 6 to 8. The index must be checked
    // before the call, as the loop below does.
    auto vertex = [&](int i) {
        return ToBt(Vector3::Scale({vertices[i * 3], vertices[i * 3 + 1], vertices[i * 3 + 2]}, scale));
    };
    m_faces = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        mesh->addTriangle(vertex(a), vertex(b), vertex(c));
        ++m_faces;
    }
    if (m_faces == 0) {
        m_mesh.reset();
        return nullptr;
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The Bullet shape keeps a plain pointer to the mesh and doesn't own it, so m_mesh must hold
    // the mesh for as long as the shape is in use.
    m_mesh = std::move(mesh);
    return shape;
}

} // namespace engine
