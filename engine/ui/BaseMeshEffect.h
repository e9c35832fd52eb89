#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UIHooks.h"

namespace engine {

class Graphic;

/// A component that rewrites the mesh of the graphic on its object; switching it on or off
/// marks that graphic for a rebuild.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
    ENGINE_TYPE("engine.BaseMeshEffect")

public:
    /// The graphic on the same object, or null.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
