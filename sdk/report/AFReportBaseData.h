#pragma once

#include <string>

namespace Sdk {

/// Base of attribution events; written whole by the platform JSON writer, not by ToJson.
class AFReportBaseData {
public:
    virtual ~AFReportBaseData() = default;
    bool att = false;
    virtual std::string GetEventKey() const = 0;
    /// The whole object as JSON (the attribution report sends it as it is).
    virtual std::string ToAttJson() const = 0;
};

} // namespace Sdk
