#pragma once

#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Sdk {

/// The play-time notice the app-user manager shows on phones of the Chinese market.
class IAntiAddiction {
public:
    virtual ~IAntiAddiction() = default;
    /// Places the notice under `parent` across the UI root `UIrect`, at the top or the bottom.
    virtual void InitAntiAddiction(engine::Transform* parent, engine::RectTransform* UIrect, bool isTop, float OffsetY) = 0;
    /// Shows the notice once per launch; an empty colour or text keeps the default.
    virtual void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) = 0;
    /// Hides the notice for good.
    virtual void CloseAntiAddiction() = 0;
};

} // namespace Sdk
