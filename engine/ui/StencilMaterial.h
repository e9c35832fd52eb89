#pragma once

#include <string>

namespace engine {

class Material;

enum class StencilOp { Keep = 0, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };
enum class CompareFunction { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
/// Colour channels a material writes (flags).
enum class ColorWriteMask : int { Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

/// Shared copies of materials with stencil settings, counted by users. The copies carry the
/// settings as float properties "_Stencil", "_StencilOp", "_StencilComp", "_ColorMask",
/// "_StencilReadMask" and "_StencilWriteMask".
class StencilMaterial {
public:
    StencilMaterial() = delete;

    /// The shared material for these settings over `baseMaterial`, made on first request; one
    /// more user. Null for a null base.
    static Material* Add(Material* baseMaterial, int stencilID, StencilOp operation, CompareFunction compareFunction,
                         ColorWriteMask colorWriteMask, int readMask, int writeMask);
    /// One user less; the copy is destroyed with its last user. Null and unknown materials are ignored.
    static void Remove(Material* customMat);
    /// Users of a shared material, 0 when it is not in the cache.
    static int UseCount(const Material* customMat);
    /// Number of shared materials alive.
    static int Count();
};

} // namespace engine
