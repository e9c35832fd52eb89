#pragma once

#include <string>
#include <vector>

namespace engine {

/// Kind of an animator parameter.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// One parameter a controller declares, with its starting value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Int;
    float defaultFloat = 0.0f;  ///< starting value of Float and Int parameters (Int is truncated)
    bool defaultBool = false;   ///< starting value of Bool parameters
};

/// How a transition condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition: `parameter` compared with `threshold` by `mode` (If/IfNot read a
/// bool or trigger).
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Equals;
    float threshold = 0.0f;
};

/// A move from one state of a layer to another, taken when every condition holds (and, with
/// an exit time, once the source state's normalised time reached it).
struct AnimatorStateTransition {
    static constexpr const char* AnyState = "*";
    std::string from;  ///< source state name, or AnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.0f;  ///< blend length in seconds; 0 switches at once
    bool hasExitTime = false;
    float exitTime = 1.0f;  ///< normalised time of the source state
};

/// A state of a layer: it plays the clip in the controller's slot `motion`.
struct AnimatorState {
    std::string name;
    std::string tag;
    std::string motion;  ///< name of a clip of the controller (an override slot)
    float speed = 1.0f;
};

/// A named layer of states; the first transition that applies is taken.
struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState;  ///< empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
};

} // namespace engine
