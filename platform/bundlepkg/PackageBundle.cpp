/*
 * Answers whether a bundle shares at least one tag with a list; an empty list on either side gives
 * false.
 */
#include "platform/bundlepkg/PackageBundle.h"

#include <algorithm>

namespace platform::bundlepkg {

bool PackageBundle::HasAnyTag(const std::vector<std::string>& tags) const {
    return std::any_of(tags.begin(), tags.end(),
                       [this](const std::string& t) { return std::find(Tags.begin(), Tags.end(), t) != Tags.end(); });
}

} // namespace platform::bundlepkg
