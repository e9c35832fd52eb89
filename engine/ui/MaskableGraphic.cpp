/*
 * Swaps in a stencil-testing material for a graphic that sits under masks. The mask depth is
 * cached until OnDisable asks for a new count, and the material obtained from StencilMaterial is
 * given back when replaced, disabled or destroyed.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace engine {

MaskableGraphic::~MaskableGraphic() { StencilMaterial::Remove(m_MaskMaterial.Get()); }

void MaskableGraphic::OnDisable() {
    m_ShouldRecalculateStencil = true;
    StencilMaterial::Remove(m_MaskMaterial.Get());
    m_MaskMaterial.Reset();
}

Material* MaskableGraphic::GetModifiedMaterial(Material* baseMaterial) {
    Material* toUse = baseMaterial;
    if (m_ShouldRecalculateStencil) {
        Transform* root = MaskUtilities::FindRootSortOverrideCanvas(GetTransform());
        m_StencilValue = m_Maskable ? MaskUtilities::GetStencilDepth(GetTransform(), root) : 0;
        m_ShouldRecalculateStencil = false;
    }
    Mask* mask = GetGameObject()->GetComponent<Mask>();
    if (m_StencilValue > 0 && (!mask || !mask->IsActive())) {
        // One low bit per mask level: depth 1 gives 1, depth 2 gives 3.
        int id = (1 << m_StencilValue) - 1;
        Material* maskMat = StencilMaterial::Add(toUse, id, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, id, 0);
        // The new material is added before the old one is removed, so one shared by both is not
        // given up in between.
        StencilMaterial::Remove(m_MaskMaterial.Get());
        m_MaskMaterial = maskMat;
        toUse = maskMat;
    }
    return toUse;
}

} // namespace engine
