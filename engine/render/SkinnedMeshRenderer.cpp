/*
 * Bakes a skinned pose by taking each vertex from its bone's space to the world and then into the
 * renderer's space.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones, std::vector<int> vertexBones) {
    m_bones.assign(bones.begin(), bones.end());
    m_vertexBones = std::move(vertexBones);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // Cleared before the mesh check, so a renderer without a mesh yields an empty result and not
    // the previous pose.
    out.Clear();
    if (!m_mesh) return;
    out.triangles = m_mesh->triangles;
    out.vertices.reserve(m_mesh->vertices.size());
    Transform* self = GetTransform();
    for (std::size_t i = 0; i < m_mesh->vertices.size(); ++i) {
        Vector3 v = m_mesh->vertices[i];
        // A bone list shorter than the vertex list leaves the remaining vertices unbound.
        const int bone = i < m_vertexBones.size() ? m_vertexBones[i] : -1;
        if (bone >= 0 && bone < static_cast<int>(m_bones.size()) && self)
            if (Transform* b = m_bones[static_cast<std::size_t>(bone)].Get()) v = self->InverseTransformPoint(b->TransformPoint(v));
        out.vertices.push_back(v);
    }
}

} // namespace engine
