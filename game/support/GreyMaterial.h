#pragma once

#include <string_view>

namespace engine {
class Image;
}

namespace Proj_ylm {

/// Greys `image` with the built-in material at `path` (loaded once per path), or gives it back
/// its own material. A missing material is logged under `caller` and leaves the image as it is.
void SetGreyMaterial(engine::Image* image, bool gray, std::string_view path, std::string_view caller);

} // namespace Proj_ylm
