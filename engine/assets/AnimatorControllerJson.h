#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class AnimatorController;

/// The stored form of a controller's parameters and layers (its clips are stored by the codec):
/// {"parameters": [{"name", "type": "Int"|"Float"|"Bool"|"Trigger", "default"}],
///  "layers": [{"name", "defaultState", "states": [{"name", "tag", "motion", "speed"}],
///              "transitions": [{"from", "to", "duration", "hasExitTime", "exitTime",
///                               "conditions": [{"parameter", "mode", "threshold"}]}]}]}.
class AnimatorControllerJson {
public:
    /// Writes parameters and layers into `out` (a JSON object).
    static void Write(const AnimatorController& controller, nlohmann::json& out);
    /// Reads them from `in` (both keys optional); answers false with `error` on a malformed
    /// form (unknown type or mode, a transition or default state naming no state of its layer),
    /// leaving `controller` unchanged.
    static bool Read(const nlohmann::json& in, AnimatorController& controller, std::string& error);
};

} // namespace engine
