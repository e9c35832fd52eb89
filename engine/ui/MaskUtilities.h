#pragma once

namespace engine {

class Transform;

/// Lookups of the UI's stencil masking.
class MaskUtilities {
public:
    MaskUtilities() = delete;
    /// The topmost canvas above (or on) `start` that overrides sorting, else the root canvas's
    /// transform; null when there is no canvas.
    static Transform* FindRootSortOverrideCanvas(Transform* start);
    /// Number of active masks from `transform` up to and including `stopAfter`.
    static int GetStencilDepth(Transform* transform, Transform* stopAfter);
};

} // namespace engine
