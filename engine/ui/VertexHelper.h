#pragma once

#include "engine/ui/UIVertex.h"

#include <array>
#include <vector>

namespace engine {

/// Builds the mesh of a UI graphic: vertex streams (position, normal, tangent, colour, four
/// UV sets) and triangles over them. Graphics fill it; mesh effects rewrite it.
class VertexHelper {
public:
    // Counts
    int CurrentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(m_indices.size()); }

    // Vertices
    /// Reads vertex `i` into `vertex`; throws std::out_of_range outside the vertex count.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    /// Overwrites vertex `i`; throws std::out_of_range outside the vertex count.
    void SetUIVertex(const UIVertex& vertex, int i);
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    void AddVert(const UIVertex& vertex);

    // Triangles
    /// Adds a triangle over existing vertices; throws std::out_of_range for an index past them.
    void AddTriangle(int idx0, int idx1, int idx2);
    /// Adds four vertices (lower-left, upper-left, upper-right, lower-right) as two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& verts);
    /// Appends vertices and triangles whose indices count from the first appended vertex.
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    /// Appends a triangle list: every three vertices form one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& verts);
    /// The mesh as a triangle list: three vertices per triangle, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    void Clear();
    /// Copies the vertices and triangles into `mesh`.
    void FillMesh(UIMesh& mesh) const;

    const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
