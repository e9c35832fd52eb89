/*
 * Replaces the material with a stencil copy that draws where the bits of the masks above are not
 * all set. The depth is cached until m_ShouldRecalculateStencil is set again.
 */
#include "framework/ui/ReverseMark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace GameFramework {

engine::Material* ReverseMark::GetModifiedMaterial(engine::Material* baseMaterial) {
    if (m_ShouldRecalculateStencil) {
        engine::Transform* root = engine::MaskUtilities::FindRootSortOverrideCanvas(GetTransform());
        m_StencilValue = m_Maskable ? engine::MaskUtilities::GetStencilDepth(GetTransform(), root) : 0;
        m_ShouldRecalculateStencil = false;
    }
    engine::Mask* mask = GetGameObject()->GetComponent<engine::Mask>();
    if (m_StencilValue > 0 && (!mask || !mask->IsActive())) {
        // One bit per mask level: depth 3 gives (1 << 3) - 1 = 7, binary 111.
        const int id = (1 << m_StencilValue) - 1;
        engine::Material* maskMat = engine::StencilMaterial::Add(baseMaterial, id, engine::StencilOp::Keep, engine::CompareFunction::NotEqual,
                                                                 engine::ColorWriteMask::All, id, 0);
        // Gives back the copy from the previous call before the member is overwritten.
        engine::StencilMaterial::Remove(m_MaskMaterial.Get());
        m_MaskMaterial = maskMat;
        return maskMat;
    }
    return baseMaterial;
}

} // namespace GameFramework
