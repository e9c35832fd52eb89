#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What an animator layer plays: the state's name and tag, its clip length and how far it is.
struct AnimatorStateInfo {
    std::string name;  ///< empty when the layer has no state
    std::string tag;
    float length = 0.0f;          ///< seconds of the state's clip (0 without a clip)
    float normalizedTime = 0.0f;  ///< played time / length; whole loops count up past 1
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

} // namespace engine
