#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace Proj_ylm {

/// Draws an outline around a UI graphic through the shader "Unlit/OutlineShader": at start it
/// copies the colour of the outline effect on its object and hands colour and width (scaled to
/// the screen) to the material; at every mesh rebuild each triangle grows by the width on every
/// side, its texture mapping stretched to match, with the unexpanded texture rectangle kept in
/// the second and third texture coordinates for the shader to limit the outline.
class OutlineScript : public engine::BaseMeshEffect {
    ENGINE_TYPE("Proj_ylm.OutlineScript")

public:
    static constexpr const char* ShaderName = "Unlit/OutlineShader";

    engine::Color OutlineColor = engine::Color::White();
    /// Canvas units before screen scaling.
    float OutlineWidth = 4.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Grows every full triangle of the list by `width` on each side (a trailing partial one stays).
    static void ProcessVertices(std::vector<engine::UIVertex>& vertices, float width);

protected:
    void Start() override;

private:
    /// False (logged) without a graphic, a material or the outline shader.
    bool CheckShader();
    void EnsureShaderChannels();
    void ApplyOutlineMaterial();

    /// Scratch list shared by every instance.
    static inline std::vector<engine::UIVertex> m_VetexList;
};

} // namespace Proj_ylm
