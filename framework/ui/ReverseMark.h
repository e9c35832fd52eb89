#pragma once

#include "engine/ui/Image.h"

namespace GameFramework {

/// An image that draws only outside the shape of the masks above it: the usual stencil copy
/// of its material with the comparison "not equal" in place of "equal".
class ReverseMark : public engine::Image {
    ENGINE_TYPE("GameFramework.ReverseMark")

public:
    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;
};

} // namespace GameFramework
