#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UIHooks.h"

namespace engine {

/// A graphic the masks above it can clip: it draws with a stencil copy of its material that
/// passes only where those masks drew.
class MaskableGraphic : public Graphic, public IMaterialModifier {
    ENGINE_TYPE("engine.MaskableGraphic")

public:
    bool GetMaskable() const { return m_Maskable; }
    void SetMaskable(bool on) { m_Maskable = on; m_ShouldRecalculateStencil = true; SetMaterialDirty(); }
    /// Marks the stencil depth for recalculation (the hierarchy or a mask changed).
    void RecalculateMasking() { m_ShouldRecalculateStencil = true; SetMaterialDirty(); }

    /// The stencil copy of `baseMaterial` when masks lie above, else the base.
    Material* GetModifiedMaterial(Material* baseMaterial) override;

    ~MaskableGraphic() override;

    // Masking state (read and written by derived graphics' material hooks)
    bool m_ShouldRecalculateStencil = true;
    bool m_Maskable = true;
    int m_StencilValue = 0;
    Ref<Material> m_MaskMaterial;

protected:
    void OnDisable() override;
};

} // namespace engine
