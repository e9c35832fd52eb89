/*
 * Turns user-data records into JSON text and back through a tree of JsonData nodes. ToJson builds
 * one object per record, puts them in a list and hangs that under a root object. FromJson checks
 * the text from the outside in, from emptiness to the list's type, before RecordOf converts the
 * entries. RecordOf signals an unusable number by JsonException, which FromJson turns into its
 * error text, so callers see an empty optional for it.
 */
#include "framework/data/UserData.h"

#include "framework/data/DataType.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"

#include <cmath>
#include <memory>

namespace GameFramework {

namespace {

JsonDataPtr Leaf(JsonValue value) {
    auto node = std::make_shared<JsonData>();
    node->SetValue(std::move(value));
    return node;
}

// The type is set explicitly so that the node is an object before it has members.
JsonDataPtr Object() {
    auto node = std::make_shared<JsonData>();
    node->SetType(std::string(DataType::OBJECT));
    return node;
}

JsonDataPtr RecordNode(const UserVariable& record) {
    JsonDataPtr node = Object();
    node->SetValue(JsonKey(std::string("Key")), Leaf(record.Key));
    // A null node marks a text that was not set, which keeps it distinct from an empty text;
    // RecordOf leaves StrVar unset when it gets null back.
    node->SetValue(JsonKey(std::string("StrVar")), record.StrVar ? Leaf(*record.StrVar) : nullptr);
    node->SetValue(JsonKey(std::string("IntVar")), Leaf(static_cast<std::int32_t>(record.IntVar)));
    node->SetValue(JsonKey(std::string("FloatVar")), Leaf(record.FloatVar));
    return node;
}

// A missing or null part keeps the default of UserVariable. The key is read first so that the
// float's error message can name the record.
UserVariable RecordOf(const JsonData& node) {
    UserVariable record;
    if (JsonDataPtr key = node.Get(std::string("Key"))) record.Key = key->ToString();
    if (JsonDataPtr text = node.Get(std::string("StrVar"))) record.StrVar = text->ToString();
    if (JsonDataPtr number = node.Get(std::string("IntVar"))) record.IntVar = number->ToInt();
    if (JsonDataPtr number = node.Get(std::string("FloatVar"))) {
        record.FloatVar = number->ToFloat();
        // Beyond a float's range reads as infinite, which the store never holds or writes.
        if (!std::isfinite(record.FloatVar))
            throw JsonException("'" + number->ToString() + "' does not fit the float of [" + record.Key + "].");
    }
    return record;
}

} // namespace

std::string UserData::ToJson() const {
    std::vector<JsonDataPtr> records;
    records.reserve(UserDataList.size());
    for (const UserVariable& record : UserDataList) records.push_back(RecordNode(record));
    auto list = std::make_shared<JsonData>();
    list->SetValue(std::span<const JsonDataPtr>(records));
    JsonDataPtr root = Object();
    root->SetValue(JsonKey(std::string("UserDataList")), list);
    return Json::ToJson(*root);
}

std::optional<UserData> UserData::FromJson(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    JsonReadResult read = Json::Read(text);
    // Without a root there is nothing to inspect, so the reader's own message is passed on.
    if (!read.root) {
        error = read.error;
        return std::nullopt;
    }
    if (read.cut) {
        // A file cut inside a string or object would give cut values that the next save writes back.
        error = "the text ends before its root is closed (cut short)";
        return std::nullopt;
    }
    if (read.root->Type() != DataType::OBJECT) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    UserData data;
    JsonDataPtr list = read.root->Get(std::string("UserDataList"));
    // An object without the list counts as valid and empty, unlike a list of the wrong type, which
    // is an error.
    if (!list) return data;
    if (list->Type() != DataType::ARRAY) {
        error = "UserDataList is not an array";
        return std::nullopt;
    }
    const std::vector<JsonDataPtr> nodes = *list->GetList();
    try {
        // Null and non-object entries are skipped, but one record that throws rejects the whole
        // text, and the records already converted are dropped with `data`.
        for (const JsonDataPtr& node : nodes)
            if (node && node->Type() == DataType::OBJECT) data.UserDataList.push_back(RecordOf(*node));
    } catch (const JsonException& e) {
        error = std::string("a record does not fit: ") + e.what();
        return std::nullopt;
    }
    return data;
}

} // namespace GameFramework
