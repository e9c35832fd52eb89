/*
 * Collects vertices and triangle indices in two parallel buffers that FillMesh copies out. The
 * adding methods append, and indices passed with a stream are shifted by the vertex count found on
 * entry. Index checks throw std::out_of_range.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// The sign is tested first, because a negative index cast to size_t would become a huge number.
void CheckIndex(int i, std::size_t count, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= count)
        throw std::out_of_range(std::string(what) + ": vertex " + std::to_string(i) + " of " + std::to_string(count));
}
} // namespace

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    CheckIndex(i, m_vertices.size(), "VertexHelper::PopulateUIVertex");
    vertex = m_vertices[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    CheckIndex(i, m_vertices.size(), "VertexHelper::SetUIVertex");
    m_vertices[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_vertices.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    // All three are checked before any is stored, so a throw leaves the index list unchanged.
    for (int i : {idx0, idx1, idx2}) CheckIndex(i, m_vertices.size(), "VertexHelper::AddTriangle");
    m_indices.insert(m_indices.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& verts) {
    int start = CurrentVertCount();
    for (const UIVertex& v : verts) m_vertices.push_back(v);
    // The two triangles share the diagonal and wind the same way: with 8 vertices present they are
    // 8, 9, 10 and 10, 11, 8.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    int start = CurrentVertCount();
    // Vertices go in first because the check below measures against the enlarged list. If it
    // throws, they and the indices already added remain.
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.end());
    for (int i : indices) {
        CheckIndex(start + i, m_vertices.size(), "VertexHelper::AddUIVertexStream");
        m_indices.push_back(start + i);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    int start = CurrentVertCount();
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.end());
    // Rounds down to whole triangles: 7 vertices give 6 indices, and the seventh is stored without
    // a triangle.
    int whole = static_cast<int>(verts.size() / 3 * 3);
    for (int i = 0; i < whole; ++i) m_indices.push_back(start + i);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    // Shared vertices are repeated, so a quad of four comes out as six. Vertices that no index
    // names are left out.
    for (int i : m_indices) stream.push_back(m_vertices[static_cast<std::size_t>(i)]);
}

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    mesh.vertices = m_vertices;
    mesh.indices = m_indices;
}

} // namespace engine
