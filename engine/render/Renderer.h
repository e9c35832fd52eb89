#pragma once

#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <string>

namespace engine {

void RegisterEngineTypes();

/// What draws an object: its sorting (layer and order), its shared material, an own copy of it
/// made on first request, and a property block. Nothing is drawn headless; the values are what
/// the scripts set and the tests read.
class Renderer : public Behaviour {
    ENGINE_TYPE("engine.Renderer")

public:
    ~Renderer() override;

    // Sorting
    const std::string& GetSortingLayerName() const { return m_sortingLayerName; }
    /// Sets the layer by name (added to the project's layers when new).
    void SetSortingLayerName(std::string name);
    int GetSortingLayerID() const;
    void SetSortingLayerID(int id);
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Materials
    Material* GetSharedMaterial() const { return m_shared.Get(); }
    /// Sets the shared material; an own copy made earlier is dropped.
    void SetSharedMaterial(Material* material);
    /// The renderer's own copy of the shared material, made on first call (null without one).
    Material* GetMaterial();
    /// Replaces the own material with `material` (shared no more by this renderer).
    void SetMaterial(Material* material);

    // Property block
    /// Copies the renderer's block into `block`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    // Shadows
    bool GetCastShadows() const { return m_castShadows; }
    void SetCastShadows(bool on) { m_castShadows = on; }
    bool GetReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool on) { m_receiveShadows = on; }

private:
    friend void RegisterRenderTypes();
    void DropOwnMaterial();

    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    Ref<Material> m_shared;
    Ref<Material> m_own;  ///< made by GetMaterial, destroyed with the renderer
    MaterialPropertyBlock m_block;
    bool m_castShadows = true;
    bool m_receiveShadows = true;
};

} // namespace engine
