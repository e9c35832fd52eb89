#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Transform;

/// A mesh bent by bones. Each vertex follows one bone; its position in the shared mesh is given
/// in that bone's space (vertices without a bone are in the renderer's space).
class SkinnedMeshRenderer : public Renderer {
    ENGINE_TYPE("engine.SkinnedMeshRenderer")

public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// The bones, and per vertex the index of its bone (-1: none).
    void SetBones(std::vector<Transform*> bones, std::vector<int> vertexBones);
    /// Writes the current pose into `out`: vertices in the renderer's local space, triangles as
    /// in the shared mesh. A destroyed bone leaves its vertices where the mesh has them.
    void BakeMesh(Mesh& out) const;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    std::vector<int> m_vertexBones;
};

} // namespace engine
