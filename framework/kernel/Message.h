#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace GameFramework {

/// One log line of a remote-log batch. JSON keys are the field names, in field order.
struct MsgLogData {
    std::string time;     ///< local time of the line, "yyyy-MM-dd HH:mm:ss"
    std::string appver;   ///< the app's version name
    std::string pkg;      ///< the app's package name
    std::string dev_id;   ///< the device id
    std::string message;  ///< the log text
    std::string zel_id;   ///< the SDK's user id
    int seq = 0;          ///< running number of the line, from 1

    nlohmann::ordered_json ToJson() const;
    /// Missing keys keep their defaults; a value of the wrong type throws `GameFrameworkException`.
    static MsgLogData FromJson(const nlohmann::ordered_json& json);

    bool operator==(const MsgLogData&) const = default;
};

/// A batch of log lines as the remote-log uploader sends it. JSON keys: "uuid", then "data".
struct Message {
    std::string uuid;             ///< identifier of the batch
    std::vector<MsgLogData> data; ///< the lines of the batch

    /// Clears `uuid` and empties `data`.
    void Dispose();

    nlohmann::ordered_json ToJson() const;
    /// Missing keys keep their defaults; a value of the wrong type throws `GameFrameworkException`.
    static Message FromJson(const nlohmann::ordered_json& json);

    bool operator==(const Message&) const = default;
};

} // namespace GameFramework
