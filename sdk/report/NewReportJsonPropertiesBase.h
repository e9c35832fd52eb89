#pragma once

#include "sdk/report/NewReportJsonProperties.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

/// Writes the key/value pairs of one event object into the shared text buffer.
class ReportJsonPairs {
public:
    explicit ReportJsonPairs(std::string& out) : m_out(out) {}
    /// A text property: written quoted and escaped unless empty.
    void operator()(std::string_view key, const std::string& value);
    /// An integer property: written bare unless absent; 0 is written.
    void operator()(std::string_view key, const std::optional<int>& value);
    /// A boolean property: "true"/"false" unless absent.
    void operator()(std::string_view key, const std::optional<bool>& value);
    bool Empty() const { return m_first; }

private:
    void Key(std::string_view key);
    std::string& m_out;
    bool m_first = true;
};

/// Base of every new-style event class; holds `game_name`, which the event cache stamps.
class NewReportJsonPropertiesBase : public NewReportJsonProperties {
public:
    std::string game_name;

    const std::string& get_game_name() const override { return game_name; }
    void set_game_name(const std::string& name) override { game_name = name; }

protected:
    /// Builds "{pairs,game_name}" in the shared buffer from the class's own properties, or the
    /// empty text when nothing is set; a failure is logged and gives the empty text.
    std::string WriteJson(const std::function<void(ReportJsonPairs&)>& ownProperties) const;

private:
    /// One buffer for every ToJson call (main thread only; not reentrant).
    static inline std::string s_buffer;
};

} // namespace Sdk
