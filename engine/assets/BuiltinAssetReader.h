#pragma once
// Readers of the built-in resource kinds that are plain JSON descriptions:
//   material  "<path>.mat"   {"shader": text, "floats": {name: number}, "colors": {name: [r, g, b, a]}}
//   font      "<path>.font"  {"familyName": text, "fontSize": int, "lineHeight": int, "characters": text}

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class BuiltinAssetReader {
public:
    BuiltinAssetReader() = delete;

    /// The material described by `jsonText`, or null with `error` saying why.
    static std::unique_ptr<Material> ReadMaterial(std::string name, std::string_view jsonText, std::string& error);
    /// The font described by `jsonText`, or null with `error` saying why.
    static std::unique_ptr<Font> ReadFont(std::string name, std::string_view jsonText, std::string& error);
};

} // namespace engine
