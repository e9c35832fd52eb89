#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Sdk {

/// One local notification as the platform receives it: a one-line JSON object whose keys are the
/// field names in this order; an unset text is null.
struct NotifyData {
    std::optional<std::string> notifyId;
    std::optional<std::string> content;
    /// Local time at which it shows, "yyyy-MM-dd HH:mm".
    std::optional<std::string> startTimeStr;
    std::int32_t repeatType = 0;
    std::optional<std::string> endTimeStr;
    std::optional<std::string> title;
    std::optional<std::string> imgUrl;
    std::optional<std::string> mParams;

    /// The wire form.
    std::string ToJson() const;

    bool operator==(const NotifyData&) const = default;
};

} // namespace Sdk
