/*
 * Builds materials and fonts from JSON text, checking the type of each value before it is used.
 * Both readers start with the same parse step, whose null JSON means failure, and then fill a new
 * object. A failed check returns null and drops the half-filled object. The error text is written
 * only on failure, so callers must test the pointer, not the text. Unknown keys are ignored.
 */
#include "engine/assets/BuiltinAssetReader.h"

#include "engine/assets/JsonDepth.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using json = nlohmann::json;

/// The parsed object, or null JSON with `error` set.
json ParseObject(std::string_view text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    // Refusing the literal null here lets callers treat null JSON purely as failure.
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // Must precede the value() calls in ReadMaterial, which copy subtrees recursively.
    if (!JsonDepthWithin(j)) {
        error = "nested too deep";
        return nullptr;
    }
    return j;
}

bool IsColour(const json& v) {
    // Guarantees that reading value[0] to value[3] as floats works; the range is not checked, so
    // [2, 0, 0, 1] passes.
    if (!v.is_array() || v.size() != 4) return false;
    for (const auto& c : v)
        if (!c.is_number()) return false;
    return true;
}
} // namespace

std::unique_ptr<Material> BuiltinAssetReader::ReadMaterial(std::string name, std::string_view jsonText, std::string& error) {
    const json j = ParseObject(jsonText, error);
    if (j.is_null()) return nullptr;
    if (!j.contains("shader") || !j["shader"].is_string()) {
        error = "a material needs a 'shader' text";
        return nullptr;
    }
    // A missing key gives an empty object, but an explicit null is refused below.
    const json floats = j.value("floats", json::object());
    const json colors = j.value("colors", json::object());
    if (!floats.is_object() || !colors.is_object()) {
        error = "'floats' and 'colors' must be objects";
        return nullptr;
    }
    auto material = std::make_unique<Material>(std::move(name), j["shader"].get<std::string>());
    for (const auto& [key, value] : floats.items()) {
        if (!value.is_number()) {
            error = "float '" + key + "' must be a number";
            return nullptr;
        }
        material->SetFloat(key, value.get<float>());
    }
    for (const auto& [key, value] : colors.items()) {
        if (!IsColour(value)) {
            error = "colour '" + key + "' needs four numbers";
            return nullptr;
        }
        material->SetColor(key, Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()});
    }
    return material;
}

// Every key is optional: "{}" gives a font with size 16 and line height 20.
std::unique_ptr<Font> BuiltinAssetReader::ReadFont(std::string name, std::string_view jsonText, std::string& error) {
    const json j = ParseObject(jsonText, error);
    if (j.is_null()) return nullptr;
    const auto text = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) return false;
        out = j[key].get<std::string>();
        return true;
    };
    const auto number = [&](const char* key, int& out) {
        if (!j.contains(key)) return true;
        // Compared as long long before narrowing to int, so 5000000000 is refused, not truncated.
        // 12.0 fails too, being a float.
        if (!j[key].is_number_integer() || j[key].get<long long>() <= 0 || j[key].get<long long>() > 4096) return false;
        out = j[key].get<int>();
        return true;
    };
    auto font = std::make_unique<Font>(std::move(name));
    if (!text("familyName", font->familyName) || !text("characters", font->characters)) {
        error = "'familyName' and 'characters' must be texts";
        return nullptr;
    }
    if (!number("fontSize", font->fontSize) || !number("lineHeight", font->lineHeight)) {
        error = "'fontSize' and 'lineHeight' must be whole numbers from 1 to 4096";
        return nullptr;
    }
    return font;
}

} // namespace engine
