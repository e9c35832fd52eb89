#pragma once

#include <string>

namespace Sdk {

/// An analytics event of the new style: its class name is the event id, its properties the
/// event's parameters.
class NewReportJsonProperties {
public:
    virtual ~NewReportJsonProperties() = default;
    virtual const std::string& get_game_name() const = 0;
    virtual void set_game_name(const std::string& name) = 0;
    /// Resets every property but `game_name`: texts to empty, integers to absent.
    virtual void ClearProperties() = 0;
    virtual std::string GetEventKey() const = 0;
    /// The JSON object of the non-empty properties, `game_name` last; empty when none is set.
    virtual std::string ToJson() const = 0;
};

} // namespace Sdk
