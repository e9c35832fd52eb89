/*
 * Builds the JSON text of a notification by appending one field after another to a single string
 * that already holds the opening brace.
 */
#include "sdk/tools/NotifyData.h"

#include "framework/data/JsonWriter.h"

namespace Sdk {

namespace {

void AppendField(std::string& out, const char* key, const std::optional<std::string>& value) {
    // A size of 1 means that the brace stands alone, so notifyId gets no comma and the later texts
    // do.
    if (out.size() > 1) out += ',';
    GameFramework::JsonWriter::AppendQuoted(out, key);
    out += ':';
    if (value) GameFramework::JsonWriter::AppendQuoted(out, *value);
    else out += "null";
}

} // namespace

std::string NotifyData::ToJson() const {
    std::string out = "{";
    AppendField(out, "notifyId", notifyId);
    AppendField(out, "content", content);
    AppendField(out, "startTimeStr", startTimeStr);
    out += ",\"repeatType\":" + std::to_string(repeatType);
    AppendField(out, "endTimeStr", endTimeStr);
    AppendField(out, "title", title);
    AppendField(out, "imgUrl", imgUrl);
    AppendField(out, "mParams", mParams);
    out += '}';
    return out;
}

} // namespace Sdk
