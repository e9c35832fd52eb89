/*
 * Converts an animator controller's parameters and layers to JSON and back. Both directions share
 * the same name tables, so a listed enum value is read back from the name it was written as.
 * Reading goes through small helpers that fill in defaults for missing members and throw on wrong
 * types, while the layer reader also checks that state names resolve. Read catches those throws,
 * turns them into its error text, and assigns to the controller only after the whole form has
 * passed.
 */
#include "engine/assets/AnimatorControllerJson.h"

#include "engine/assets/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {
using nlohmann::json;

// Rows are found by search, so their order is free. An enumerator without a row would be written
// as an empty name, which Read refuses as unknown.
constexpr std::array<std::pair<AnimatorControllerParameterType, const char*>, 4> kTypes{{
    {AnimatorControllerParameterType::Float, "Float"},
    {AnimatorControllerParameterType::Int, "Int"},
    {AnimatorControllerParameterType::Bool, "Bool"},
    {AnimatorControllerParameterType::Trigger, "Trigger"},
}};
constexpr std::array<std::pair<AnimatorConditionMode, const char*>, 6> kModes{{
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
}};

template <class E, size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, n] : table)
        if (v == value) return n;
    return "";
}

// The match is exact, so "int" does not find "Int". `out` is left alone when nothing matches.
template <class E, size_t N>
bool ValueOf(const std::array<std::pair<E, const char*>, N>& table, const std::string& name, E& out) {
    for (const auto& [v, n] : table)
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

// Thrown from any depth of the reading helpers and caught in Read, which spares them from passing
// error results upwards.
struct Bad {
    std::string text;
};

// Only an absent key gives the fallback; a present value of the wrong type is an error, so
// "speed": "fast" throws "'speed' has the wrong type". The library's exception is translated
// because Read catches only Bad.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    if (!j.is_object() || !j.contains(key)) return fallback;
    try {
        return j.at(key).get<T>();
    } catch (const json::exception&) {
        throw Bad{std::string("'") + key + "' has the wrong type"};
    }
}

// Returns a reference into `j`, or to a static empty array that outlives the call, so callers can
// loop over the result directly. `j` must live as long as that loop.
const json& Array(const json& j, const char* key) {
    static const json empty = json::array();
    if (!j.is_object() || !j.contains(key)) return empty;
    if (!j.at(key).is_array()) throw Bad{std::string("'") + key + "' must be an array"};
    return j.at(key);
}

// States are read first, because the default state and the transitions are checked against their
// names.
AnimatorControllerLayer ReadLayer(const json& jl) {
    AnimatorControllerLayer layer;
    layer.name = Get<std::string>(jl, "name", "");
    layer.defaultState = Get<std::string>(jl, "defaultState", "");
    for (const json& js : Array(jl, "states")) {
        AnimatorState st;
        st.name = Get<std::string>(js, "name", "");
        // An item that is not an object also ends here, as its name falls back to empty.
        if (st.name.empty()) throw Bad{"a state of layer '" + layer.name + "' has no name"};
        st.tag = Get<std::string>(js, "tag", "");
        st.motion = Get<std::string>(js, "motion", "");
        st.speed = Get<float>(js, "speed", 1.0f);
        layer.states.push_back(std::move(st));
    }
    auto known = [&](const std::string& n) {
        return std::any_of(layer.states.begin(), layer.states.end(), [&](const AnimatorState& s) { return s.name == n; });
    };
    // An empty default state is allowed and stays empty.
    if (!layer.defaultState.empty() && !known(layer.defaultState))
        throw Bad{"the default state '" + layer.defaultState + "' of layer '" + layer.name + "' does not exist"};
    for (const json& jt : Array(jl, "transitions")) {
        AnimatorStateTransition t;
        t.from = Get<std::string>(jt, "from", AnimatorStateTransition::AnyState);
        t.to = Get<std::string>(jt, "to", "");
        // The wildcard is accepted only as a source. A missing "to" reads as empty, which no state
        // can be named, so the transition is refused.
        if ((t.from != AnimatorStateTransition::AnyState && !known(t.from)) || !known(t.to))
            throw Bad{"a transition of layer '" + layer.name + "' names a state that does not exist"};
        // A negative blend length becomes 0, so -0.5 switches at once; `exitTime` is kept as
        // given.
        t.duration = std::max(0.0f, Get<float>(jt, "duration", 0.0f));
        t.hasExitTime = Get<bool>(jt, "hasExitTime", false);
        t.exitTime = Get<float>(jt, "exitTime", 1.0f);
        for (const json& jc : Array(jt, "conditions")) {
            AnimatorCondition c;
            c.parameter = Get<std::string>(jc, "parameter", "");
            // A missing mode means Equals, so only a name that is present can be unknown.
            if (!ValueOf(kModes, Get<std::string>(jc, "mode", "Equals"), c.mode))
                throw Bad{"unknown condition mode '" + Get<std::string>(jc, "mode", "") + "'"};
            c.threshold = Get<float>(jc, "threshold", 0.0f);
            t.conditions.push_back(std::move(c));
        }
        layer.transitions.push_back(std::move(t));
    }
    return layer;
}
} // namespace

void AnimatorControllerJson::Write(const AnimatorController& controller, json& out) {
    json params = json::array();
    for (const auto& p : controller.parameters) {
        json jp = {{"name", p.name}, {"type", NameOf(kTypes, p.type)}};
        // Float and Int share `defaultFloat`, so an Int starting at 3 is written as 3.0. A Trigger
        // gets no "default" member, and Read does not look for one.
        if (p.type == AnimatorControllerParameterType::Bool) jp["default"] = p.defaultBool;
        else if (p.type != AnimatorControllerParameterType::Trigger) jp["default"] = p.defaultFloat;
        params.push_back(std::move(jp));
    }
    json layers = json::array();
    for (const auto& l : controller.layers) {
        // Explicit arrays make empty lists come out as []. A default json is null, which Array
        // would reject on reading.
        json states = json::array(), transitions = json::array();
        for (const auto& s : l.states)
            states.push_back({{"name", s.name}, {"tag", s.tag}, {"motion", s.motion}, {"speed", s.speed}});
        for (const auto& t : l.transitions) {
            json conds = json::array();
            for (const auto& c : t.conditions)
                conds.push_back({{"parameter", c.parameter}, {"mode", NameOf(kModes, c.mode)}, {"threshold", c.threshold}});
            transitions.push_back({{"from", t.from}, {"to", t.to}, {"duration", t.duration},
                                   {"hasExitTime", t.hasExitTime}, {"exitTime", t.exitTime}, {"conditions", conds}});
        }
        layers.push_back({{"name", l.name}, {"defaultState", l.defaultState}, {"states", states}, {"transitions", transitions}});
    }
    // Sets just these two members, so whatever else the caller put in `out` stays.
    out["parameters"] = std::move(params);
    out["layers"] = std::move(layers);
}

bool AnimatorControllerJson::Read(const json& in, AnimatorController& controller, std::string& error) {
    try {
        std::vector<AnimatorControllerParameter> params;
        for (const json& jp : Array(in, "parameters")) {
            AnimatorControllerParameter p;
            p.name = Get<std::string>(jp, "name", "");
            if (p.name.empty()) throw Bad{"a parameter has no name"};
            // A missing type means Int.
            std::string type = Get<std::string>(jp, "type", "Int");
            if (!ValueOf(kTypes, type, p.type)) throw Bad{"unknown parameter type '" + type + "'"};
            if (p.type == AnimatorControllerParameterType::Bool) p.defaultBool = Get<bool>(jp, "default", false);
            else if (p.type != AnimatorControllerParameterType::Trigger) p.defaultFloat = Get<float>(jp, "default", 0.0f);
            params.push_back(std::move(p));
        }
        std::vector<AnimatorControllerLayer> layers;
        for (const json& jl : Array(in, "layers")) layers.push_back(ReadLayer(jl));
        // Nothing after this point can fail on the input, so the controller gets both new lists or
        // keeps both old ones.
        controller.parameters = std::move(params);
        controller.layers = std::move(layers);
        return true;
    } catch (const Bad& bad) {
        error = bad.text;
    }
    return false;
}

} // namespace engine
