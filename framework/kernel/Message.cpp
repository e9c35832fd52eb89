/*
 * Converts remote-log batches to JSON and back. A batch delegates each of its lines to MsgLogData,
 * so both directions must keep the same key names.
 */
#include "framework/kernel/Message.h"

#include "framework/kernel/JsonRead.h"

namespace GameFramework {

nlohmann::ordered_json MsgLogData::ToJson() const {
    // An ordered object writes keys in insertion order, so the order of these assignments is the
    // order in the output.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["time"] = time;
    json["appver"] = appver;
    json["pkg"] = pkg;
    json["dev_id"] = dev_id;
    json["message"] = message;
    json["zel_id"] = zel_id;
    json["seq"] = seq;
    return json;
}

MsgLogData MsgLogData::FromJson(const nlohmann::ordered_json& json) {
    constexpr std::string_view record = "MsgLogData";
    detail::RequireObject(json, record);
    // Starts from the defaults, which is what an absent key leaves in place.
    MsgLogData line;
    detail::ReadString(json, record, "time", line.time);
    detail::ReadString(json, record, "appver", line.appver);
    detail::ReadString(json, record, "pkg", line.pkg);
    detail::ReadString(json, record, "dev_id", line.dev_id);
    detail::ReadString(json, record, "message", line.message);
    detail::ReadString(json, record, "zel_id", line.zel_id);
    detail::ReadInt(json, record, "seq", line.seq);
    return line;
}

void Message::Dispose() {
    uuid.clear();
    data.clear();
}

nlohmann::ordered_json Message::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["uuid"] = uuid;
    // Created as an array explicitly, so a batch without lines writes `[]` rather than null.
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const MsgLogData& line : data) lines.push_back(line.ToJson());
    json["data"] = std::move(lines);
    return json;
}

// A line that fails to parse throws out of the loop, so the caller gets no partly filled batch.
Message Message::FromJson(const nlohmann::ordered_json& json) {
    constexpr std::string_view record = "Message";
    detail::RequireObject(json, record);
    Message batch;
    detail::ReadString(json, record, "uuid", batch.uuid);
    // A null result means there is no array to read, and `data` stays empty.
    if (const auto* lines = detail::ReadArray(json, record, "data"))
        for (const auto& line : *lines) batch.data.push_back(MsgLogData::FromJson(line));
    return batch;
}

} // namespace GameFramework
