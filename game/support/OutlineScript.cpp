/*
 * At start the script scales its width, picks its colour and, once the checks pass, sends both to
 * the material and asks for a mesh rebuild. On a rebuild ModifyMesh takes the mesh out as a
 * triangle list, has ProcessVertices widen it and puts it back. ProcessVertices finds the centre,
 * axes and texture bounds of a triangle, and OffsetVertex applies them to one corner at a time.
 * The width field is shared by both paths, so a mesh built before Start has run uses the unscaled
 * value.
 */
#include "game/support/OutlineScript.h"

#include "engine/core/GameObject.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

namespace {

using engine::Vector2;

Vector2 Xy(const engine::Vector3& v) { return {v.x, v.y}; }
Vector2 Xy(const engine::Vector4& v) { return {v.x, v.y}; }

/// Texture units per position unit along an edge; zero along an edge without length.
Vector2 PerUnit(const Vector2& uvEdge, const Vector2& edge) {
    // Very short edges give zero, which avoids a division by zero and leaves the texture
    // coordinate unshifted along that axis.
    const float length = edge.Magnitude();
    return length > 0.00001f ? uvEdge / length : Vector2{};
}

void OffsetVertex(engine::UIVertex& v, const Vector2& centre, const Vector2& triX, const Vector2& triY, const Vector2& uvX,
                  const Vector2& uvY, const Vector2& uvMin, const Vector2& uvMax, float w) {
    // Corners move away from the centre of the bounding box; one level with the centre goes to the
    // negative side. With w = 4, the triangle (0,0), (100,0), (100,50) has its centre at (50,25)
    // and becomes (-4,-4), (104,-4), (104,54).
    const float offX = v.position.x > centre.x ? w : -w;
    const float offY = v.position.y > centre.y ? w : -w;
    v.position.x += offX;
    v.position.y += offY;
    // An edge may run left or down, so the sign turns the shift back into the edge's own
    // direction. If u goes from 0 to 0.5 over 100 units to the right, a corner moved by +4 gains
    // 0.02 and one moved by -4 loses 0.02.
    const float sx = Vector2::Dot(triX, {1, 0}) > 0 ? 1.0f : -1.0f;
    const float sy = Vector2::Dot(triY, {0, 1}) > 0 ? 1.0f : -1.0f;
    const Vector2 uv = Xy(v.uv0) + PerUnit(uvX, triX) * (offX * sx) + PerUnit(uvY, triY) * (offY * sy);
    v.uv0.x = uv.x;
    v.uv0.y = uv.y;
    v.uv1 = {uvMin.x, uvMin.y, 0, 0};
    v.uv2 = {uvMax.x, uvMax.y, 0, 0};
}

} // namespace

void OutlineScript::Start() {
    // The smaller ratio to 1080 x 1920 wins: 720 x 1280 turns a width of 4 into about 2.67, while
    // 1080 x 2400 keeps 4. The field is scaled in place, so running this twice would scale it
    // twice.
    OutlineWidth *= std::min(static_cast<float>(engine::Screen::Width()) / 1080.0f, static_cast<float>(engine::Screen::Height()) / 1920.0f);
    if (auto* outline = GetComponent<engine::Outline>()) OutlineColor = outline->GetEffectColor();
    // The steps below use the graphic and its material without null checks and rely on this one.
    if (!CheckShader()) return;
    EnsureShaderChannels();
    ApplyOutlineMaterial();
    GetGraphic()->SetVerticesDirty();
}

bool OutlineScript::CheckShader() {
    engine::Graphic* graphic = GetGraphic();
    if (!graphic) {
        engine::Debug::LogError("No Graphic Component !");
        return false;
    }
    engine::Material* material = graphic->GetMaterial();
    if (!material) {
        engine::Debug::LogError("No Material !");
        return false;
    }
    if (material->GetShaderName() != ShaderName) {
        engine::Debug::LogError("Shader is Not Unlit/OutlineShader");
        return false;
    }
    return true;
}

void OutlineScript::EnsureShaderChannels() {
    engine::Canvas* canvas = GetGraphic()->GetCanvas();
    if (!canvas) return;
    const int wanted = static_cast<int>(engine::AdditionalCanvasShaderChannels::TexCoord1) |
                       static_cast<int>(engine::AdditionalCanvasShaderChannels::TexCoord2);
    // The new flags are added to those already set, so channels that other effects on the canvas
    // need stay on.
    canvas->SetAdditionalShaderChannels(canvas->GetAdditionalShaderChannels() | wanted);
}

void OutlineScript::ApplyOutlineMaterial() {
    engine::Material* material = GetGraphic()->GetMaterial();
    material->SetColor("_OutlineColor", OutlineColor);
    material->SetFloat("_OutlineWidth", OutlineWidth);
}

void OutlineScript::ModifyMesh(engine::VertexHelper& vh) {
    vh.GetUIVertexStream(m_VetexList);
    ProcessVertices(m_VetexList, OutlineWidth);
    // The old triangles must go before the widened ones are added, or both would be in the mesh.
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void OutlineScript::ProcessVertices(std::vector<engine::UIVertex>& vertices, float width) {
    // Adding 3 on the left avoids size() - 3, which would wrap around for a list of fewer than
    // three vertices.
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
        engine::UIVertex& v1 = vertices[i];
        engine::UIVertex& v2 = vertices[i + 1];
        engine::UIVertex& v3 = vertices[i + 2];
        // Positions and texture coordinates are copied first, because OffsetVertex overwrites them
        // through the references while the later corners still need the original values.
        const Vector2 p1 = Xy(v1.position), p2 = Xy(v2.position), p3 = Xy(v3.position);
        const Vector2 uv1 = Xy(v1.uv0), uv2 = Xy(v2.uv0), uv3 = Xy(v3.uv0);
        const float minX = std::min({p1.x, p2.x, p3.x}), maxX = std::max({p1.x, p2.x, p3.x});
        const float minY = std::min({p1.y, p2.y, p3.y}), maxY = std::max({p1.y, p2.y, p3.y});
        const Vector2 centre{(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};

        const Vector2 e1 = p2 - p1, e2 = p3 - p2;
        // The edge closer to horizontal serves as the x axis, and the texture edges below must
        // follow the same choice. For (0,0), (0,50), (100,50) the first edge scores 0 and the
        // second 1, so the second is used for x; a tie also picks the second.
        const bool firstAcross = std::abs(Vector2::Dot(e1.Normalized(), {1, 0})) > std::abs(Vector2::Dot(e2.Normalized(), {1, 0}));
        const Vector2 triX = firstAcross ? e1 : e2;
        const Vector2 triY = firstAcross ? e2 : e1;
        const Vector2 uvX = firstAcross ? uv2 - uv1 : uv3 - uv2;
        const Vector2 uvY = firstAcross ? uv3 - uv2 : uv2 - uv1;

        const Vector2 uvMin = Vector2::Min(Vector2::Min(uv1, uv2), uv3);
        const Vector2 uvMax = Vector2::Max(Vector2::Max(uv1, uv2), uv3);
        for (engine::UIVertex* v : {&v1, &v2, &v3}) OffsetVertex(*v, centre, triX, triY, uvX, uvY, uvMin, uvMax, width);
    }
}

} // namespace Proj_ylm
