#pragma once

#include <string_view>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Script::UI::Extension {

/// A second grey-out of UI images, with its own material.
class UIExtensions {
public:
    UIExtensions() = delete;

    /// Path of its grey material among the built-in resources.
    static constexpr std::string_view GreyMaterialPath = "Materials/UIGray2";

    /// Grey: the material "Materials/UIGray2" (loaded once; missing: logged, the image
    /// unchanged); restore: no material of its own.
    static void SetGray2(engine::Image* image, bool gray);
    /// The button's own image and every active image under it.
    static void SetGray2(engine::Button* button, bool gray);
};

} // namespace Script::UI::Extension
