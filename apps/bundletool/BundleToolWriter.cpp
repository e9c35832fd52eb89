/*
 * Turns folders of JSON and text files and a list of sound descriptions into packed bundles, a
 * manifest bundle, raw sound files and a text index that lists them. ScanSources maps folders and
 * sound entries to uniquely named sources; BuildBundleBytes packs one source in memory, with
 * AddFile choosing a converter by file suffix; RunBundleTool drives both, stores the results
 * through a staging folder and commits at the end. The names made by BundleNameOf tie folders,
 * dependencies and index entries together. Failures travel as a false result with the reason in
 * `error`.
 */
#include "apps/bundletool/BundleToolWriter.h"

#include "apps/bundletool/StagingFolder.h"
#include "engine/assets/Font.h"
#include "engine/assets/AnimatorController.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetCodec.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/SoundFile.h"
#include "engine/log/AsciiText.h"
#include "framework/data/DataCipher.h"
#include "framework/data/MD5Utils.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/PatchElement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace bundletool {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using GameFramework::BundleForms;
using GameFramework::BundleStoredForm;

constexpr std::string_view BundleExtension = ".pakx";
constexpr std::string_view IndexFileName = "ABFiles.txt";

// The failing returns use the comma operator: they assign `error` and then answer false. Binary
// mode keeps the bytes as they are, without newline translation. An empty file counts as read and
// gives an empty text; `text` is assigned only on success.
bool ReadText(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = path.string() + ": cannot be read", false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return error = path.string() + ": cannot be read", false;
    text = buffer.str();
    return true;
}

// Turns the parser's exception into a false result, with the file's path in front of the parser's
// own reason.
bool ParseJson(const fs::path& path, const std::string& text, json& out, std::string& error) {
    try {
        out = json::parse(text);
    } catch (const json::exception& e) {
        error = path.string() + ": malformed JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

bool ReadJson(const fs::path& path, json& out, std::string& error) {
    std::string text;
    return ReadText(path, text, error) && ParseJson(path, text, out, error);
}

/// Bytes 0..255 given as four numbers.
bool ReadFillColour(const fs::path& path, const json& j, std::uint8_t rgba[4], std::string& error) {
    // A description without "color" gets opaque white. `j` must already be an object, because
    // json::value throws on other types; the callers check that first.
    const json colour = j.value("color", json::array({255, 255, 255, 255}));
    if (!colour.is_array() || colour.size() != 4) return error = path.string() + ": 'color' needs four numbers 0-255", false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The integer test comes first, since get<int> would throw on a text. A fraction such as
        // 127.5 is refused as well.
        if (!colour[i].is_number_integer() || colour[i].get<int>() < 0 || colour[i].get<int>() > 255)
            return error = path.string() + ": 'color' needs four numbers 0-255", false;
        rgba[i] = static_cast<std::uint8_t>(colour[i].get<int>());
    }
    return true;
}

bool IsNumberArray(const json& j, std::size_t count) {
    // Whole numbers and fractions both pass; the exact count lets callers index the entries
    // without further tests.
    return j.is_array() && j.size() == count && std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); });
}

/// A stored texture: width and height (little-endian 32 bits), then every pixel as RGBA.
std::vector<std::uint8_t> FilledTexture(std::uint32_t w, std::uint32_t h, const std::uint8_t rgba[4]) {
    std::vector<std::uint8_t> pixels;
    // Eight bytes of header plus four per pixel: a 2 x 1 texture takes 16 bytes, which start
    // 2,0,0,0 and 1,0,0,0. Widening `w` to size_t first makes the whole product run in that type.
    pixels.reserve(8 + std::size_t{w} * h * 4);
    for (std::uint32_t v : {w, h})
        for (int shift = 0; shift < 32; shift += 8) pixels.push_back(static_cast<std::uint8_t>(v >> shift));
    for (std::size_t i = 0; i < std::size_t{w} * h; ++i) pixels.insert(pixels.end(), rgba, rgba + 4);
    return pixels;
}

/// Width and height of 1-4096 and a fill colour, from a texture description.
bool ReadTextureSize(const fs::path& path, const json& j, std::uint32_t& w, std::uint32_t& h, std::uint8_t rgba[4],
                     std::string& error) {
    // A missing side becomes a null value, which fails the integer test below, so one message
    // covers absence, wrong type and range.
    const json width = j.value("width", json()), height = j.value("height", json());
    if (!width.is_number_integer() || !height.is_number_integer() || width.get<int>() <= 0 || height.get<int>() <= 0 ||
        width.get<int>() > 4096 || height.get<int>() > 4096)
        return error = path.string() + ": a texture needs a width and height of 1-4096", false;
    w = static_cast<std::uint32_t>(width.get<int>());
    h = static_cast<std::uint32_t>(height.get<int>());
    return ReadFillColour(path, j, rgba, error);
}

bool AddTexture(engine::AssetBundleWriter& writer, const fs::path& path, const std::string& name, const json& j,
                std::string& error) {
    // Must come before ReadTextureSize, whose json::value calls need an object.
    if (!j.is_object()) return error = path.string() + ": a texture must be a JSON object", false;
    std::uint32_t w = 0, h = 0;
    std::uint8_t rgba[4];
    if (!ReadTextureSize(path, j, w, h, rgba, error)) return false;
    if (!writer.AddRaw(name, engine::AssetKind::Texture2D, FilledTexture(w, h, rgba)))
        return error = path.string() + ": asset name taken twice in the bundle", false;
    return true;
}

// Stores two assets from one description: a JSON payload with the sprites and the texture's name,
// and the filled texture under that same name. The name is what links the two, so both uses of
// textureName must agree. The description is checked in full before the writer is touched.
bool AddAtlas(engine::AssetBundleWriter& writer, const fs::path& path, const std::string& atlasName, const json& j,
              std::string& error) {
    const auto bad = [&](const std::string& why) { return error = path.string() + ": " + why, false; };
    if (!j.is_object()) return bad("an atlas must be a JSON object");
    const json texture = j.value("texture", json::object());
    if (!texture.is_object()) return bad("'texture' must be an object");
    // For "icons.atlas.json" the atlas is "icons" and an unnamed texture becomes "icons_texture";
    // the two need different names, as they share one bundle.
    const std::string textureName = texture.value("name", atlasName + "_texture");
    const json width = texture.value("width", json()), height = texture.value("height", json());
    if (!width.is_number_integer() || !height.is_number_integer() || width.get<int>() <= 0 || height.get<int>() <= 0 ||
        width.get<int>() > 4096 || height.get<int>() > 4096)
        return bad("'texture' needs a width and height of 1-4096");
    std::uint8_t rgba[4];
    if (!ReadFillColour(path, texture, rgba, error)) return false;

    std::vector<std::uint8_t> pixels =
        FilledTexture(static_cast<std::uint32_t>(width.get<int>()), static_cast<std::uint32_t>(height.get<int>()), rgba);

    const json sprites = j.value("sprites", json::array());
    if (!sprites.is_array() || sprites.empty()) return bad("'sprites' must be a non-empty array");
    json stored = json::array();
    for (const json& s : sprites) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return bad("every sprite needs a 'name'");
        if (!s.contains("rect") || !IsNumberArray(s["rect"], 4)) return bad("sprite '" + s["name"].get<std::string>() + "' needs a 'rect' of four numbers");
        const json pivot = s.value("pivot", json::array({0.5, 0.5}));
        if (!IsNumberArray(pivot, 2)) return bad("sprite '" + s["name"].get<std::string>() + "' has a bad 'pivot'");
        // Copies just these three keys, so other keys of a sprite do not reach the bundle. The
        // pivot is written out even when the description leaves it to the default.
        stored.push_back({{"name", s["name"]}, {"rect", s["rect"]}, {"pivot", pivot}});
    }
    const std::string payload = json{{"texture", textureName}, {"sprites", stored}}.dump();
    // The atlas goes first: the first asset is the bundle's main object.
    if (!writer.AddRaw(atlasName, engine::AssetKind::SpriteAtlas, std::vector<std::uint8_t>(payload.begin(), payload.end())) ||
        !writer.AddRaw(textureName, engine::AssetKind::Texture2D, std::move(pixels)))
        return bad("asset name taken twice in the bundle");
    return true;
}

bool AddMaterial(engine::AssetBundleWriter& writer, const fs::path& path, const std::string& name, const json& j,
                 std::string& error) {
    const auto bad = [&](const std::string& why) { return error = path.string() + ": " + why, false; };
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) return bad("a material needs a 'shader' text");
    engine::Material material(name, j["shader"].get<std::string>());
    // Both tables may be left out. Colour parts are taken as floats unchanged, unlike the 0-255
    // bytes of a texture's "color".
    const json floats = j.value("floats", json::object());
    const json colors = j.value("colors", json::object());
    if (!floats.is_object() || !colors.is_object()) return bad("'floats' and 'colors' must be objects");
    for (const auto& [key, value] : floats.items()) {
        if (!value.is_number()) return bad("float '" + key + "' must be a number");
        material.SetFloat(key, value.get<float>());
    }
    for (const auto& [key, value] : colors.items()) {
        // The count has to be tested before the four entries are read by index below.
        if (!IsNumberArray(value, 4)) return bad("colour '" + key + "' needs four numbers");
        engine::Color c;
        c.r = value[0].get<float>();
        c.g = value[1].get<float>();
        c.b = value[2].get<float>();
        c.a = value[3].get<float>();
        material.SetColor(key, c);
    }
    if (!writer.AddAsset(material)) return bad("the material cannot be stored");
    return true;
}

/// An animator controller whose "clips" are written inline as {"name", "length", "loop"}: the
/// controller is stored first (it is the bundle's main object), then one clip asset per entry.
bool AddController(engine::AssetBundleWriter& writer, const fs::path& path, const std::string& name, json j,
                   std::string& error) {
    const auto bad = [&](const std::string& what) { return error = path.string() + ": " + what, false; };
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_array()) return bad("'clips' must be an array of clips");
    // Owns the clips until the function ends. The resolver further down hands out bare pointers to
    // them, so they must outlive the decoded controller and its storing.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    json names = json::array();
    for (const json& c : j["clips"]) {
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
            return bad("each clip needs a 'name' and a 'length'");
        const std::string clipName = c["name"].get<std::string>();
        // The entry itself, dumped back to text, serves as the clip's encoded form. Keys such as
        // "length" and "loop" therefore go to the decoder untouched, and only the name is checked
        // here.
        const std::string clipText = c.dump();
        auto decoded = engine::AssetCodec::Decode(engine::AssetKind::AnimationClip, clipName,
                                                  {reinterpret_cast<const std::uint8_t*>(clipText.data()), clipText.size()},
                                                  [](const std::string&, engine::AssetKind) { return nullptr; });
        if (!decoded.asset) return bad("the clip '" + clipName + "' is not valid: " + decoded.error);
        names.push_back(clipName);
        clips.emplace_back(static_cast<engine::AnimationClip*>(decoded.asset.release()));
    }
    // Replaces the inline clips by their names: [{"name":"Run","length":1}] becomes ["Run"], and
    // the resolver below finds the clips again by these names. `j` is a copy, so the caller's
    // description stays as it was.
    j["clips"] = names;
    const std::string text = j.dump();
    auto decoded = engine::AssetCodec::Decode(
        engine::AssetKind::AnimatorController, name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
        [&](const std::string& clipName, engine::AssetKind) -> engine::Asset* {
            // When two clips bear the same name, the first one is answered; null tells that no
            // inline clip has the name.
            for (auto& c : clips)
                if (c->GetName() == clipName) return c.get();
            return nullptr;
        });
    if (!decoded.asset) return bad("not a valid animator controller: " + decoded.error);
    if (!writer.AddAsset(*decoded.asset)) return bad("the controller cannot be stored");
    for (auto& c : clips)
        if (!writer.AddAsset(*c)) return bad("the clip '" + c->GetName() + "' cannot be stored");
    return true;
}

// Chooses the converter by suffix and names the asset by what is left: "hero.prefab.json" gives
// "hero". The double suffixes are tested before the closing fallback, which stores a remaining
// .json file as a text asset. A new kind must be tested above that fallback, or its files would
// end up as plain tables.
bool AddFile(engine::AssetBundleWriter& writer, const fs::path& path, std::string& error) {
    const std::string file = path.filename().string();
    std::string text;
    if (!ReadText(path, text, error)) return false;
    const auto stem = [&](std::string_view tail) { return file.substr(0, file.size() - tail.size()); };
    const auto failed = [&](const std::string& what) { return error = path.string() + ": " + what, false; };

    if (file.ends_with(".txt")) {
        if (!writer.AddAsset(engine::TextAsset(stem(".txt"), text))) return failed("the text cannot be stored");
        return true;
    }
    if (!file.ends_with(".json")) return failed("unsupported file kind");
    json j;
    // Parsed even for templates, scenes and tables, which go on from `text` and not from `j`: a
    // syntax error in them is thus reported with the parser's reason.
    if (!ParseJson(path, text, j, error)) return false;
    if (file.ends_with(".prefab.json")) {
        auto asset = engine::GameObjectTemplate::FromJson(stem(".prefab.json"), text);
        if (!asset || !writer.AddAsset(*asset)) return failed("not a valid object template");
        return true;
    }
    if (file.ends_with(".scene.json")) {
        auto asset = engine::SceneAsset::FromJson(stem(".scene.json"), text);
        if (!asset || !writer.AddAsset(*asset)) return failed("not a valid scene");
        return true;
    }
    // Only ".json" is cut off here, so "hero.controller.json" is stored as "hero.controller".
    if (file.ends_with(".controller.json")) return AddController(writer, path, stem(".json"), j, error);
    if (file.ends_with(".mat.json")) return AddMaterial(writer, path, stem(".mat.json"), j, error);
    if (file.ends_with(".atlas.json")) return AddAtlas(writer, path, stem(".atlas.json"), j, error);
    if (file.ends_with(".texture.json")) return AddTexture(writer, path, stem(".texture.json"), j, error);
    if (file.ends_with(".font.json")) {
        if (!j.is_object() || !j.contains("family") || !j["family"].is_string()) return failed("a font needs its \"family\" text");
        engine::Font font(stem(".font.json"));
        font.familyName = j["family"].get<std::string>();
        // Size and line height are optional: when absent or not whole numbers, the values the font
        // was built with stay.
        if (j.contains("size") && j["size"].is_number_integer()) font.fontSize = j["size"].get<int>();
        if (j.contains("lineHeight") && j["lineHeight"].is_number_integer()) font.lineHeight = j["lineHeight"].get<int>();
        if (!writer.AddAsset(font)) return failed("the font cannot be stored");
        return true;
    }
    if (!writer.AddAsset(engine::TextAsset(stem(".json"), text))) return failed("the table cannot be stored");
    return true;
}

// Lists one level only, since a subfolder with files is a source of its own, and passes over names
// that start with a dot. Sorting matters because directory order is unspecified and the first
// asset stored becomes the bundle's main object. After a failure the list may be partial, so
// callers test `ec` before they use it.
std::vector<fs::path> SortedFiles(const fs::path& folder, std::error_code& ec) {
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().filename().string().front() != '.') files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// Tells which forms are stored with the seed; for the others RunBundleTool passes an empty one.
// The options "offset", "stream" and "plain" lead to none of these forms, which is why the index
// header carries a seed field only for "classic" and "memory". A change here has to be matched
// there.
bool TakesKey(BundleStoredForm form) {
    return form == BundleStoredForm::Memory || form == BundleStoredForm::ClassicHeader ||
           form == BundleStoredForm::ClassicWholeFile;
}

bool WriteTextFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test lets a failure to flush the last bytes show in the answer.
    out.close();
    return static_cast<bool>(out);
}

/// Stores `plain` at `path` in `form`; answers the written file's digest and size.
bool StoreBundle(const fs::path& path, const std::string& name, BundleStoredForm form, const std::vector<std::uint8_t>& plain,
                 const std::string& seed, GameFramework::PatchElement& element, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return error = path.parent_path().string() + ": cannot be created (" + ec.message() + ")", false;
    {
        // The plain bytes go to the final path first. The inner block ends the stream's life, and
        // so closes the file, before WriteFile works on the same path.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
        if (!out) return error = path.string() + ": cannot be written", false;
    }
    std::string why;
    if (!BundleForms::WriteFile(form, name, path.string(), seed, &why)) return error = path.string() + ": " + why, false;
    std::int64_t size = 0;
    // Taken after the conversion, so digest and size describe the file as stored and not the plain
    // bytes.
    element.MD5 = GameFramework::MD5Utils::MD5File(path.string(), size);
    element.Size = static_cast<std::uint64_t>(size);
    return true;
}

/// Writes `bytes` at `path` as they are; answers the file's digest and size.
bool StoreRawFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, GameFramework::PatchElement& element,
                  std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return error = path.parent_path().string() + ": cannot be created (" + ec.message() + ")", false;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return error = path.string() + ": cannot be written", false;
    }
    std::int64_t size = 0;
    // The inner block has closed the stream by now, so the digest is taken from the complete file.
    element.MD5 = GameFramework::MD5Utils::MD5File(path.string(), size);
    element.Size = static_cast<std::uint64_t>(size);
    return true;
}

} // namespace

// Only "classic" looks at the bundle's name, so its bundles may differ in form; each other option
// gives one form to all. Nullopt marks an unknown option.
std::optional<BundleStoredForm> StoredFormFor(std::string_view formOption, std::string_view bundleName) {
    if (formOption == "classic") return BundleForms::ClassicFormFor(bundleName);
    if (formOption == "offset") return BundleStoredForm::Offset;
    if (formOption == "stream") return BundleStoredForm::Stream;
    if (formOption == "memory") return BundleStoredForm::Memory;
    if (formOption == "plain") return BundleStoredForm::Plain;
    return std::nullopt;
}

// Expects a lower-case path with forward slashes, as BundleNameOf prepares it. The slash that ends
// each folder entry keeps "scenery/x" from matching "scene/". Deeper paths such as
// "uiatlas/shop/icons" match too, and other folders give an empty view. The views point at
// literals, so they outlive the call.
std::string_view KindExtensionOf(std::string_view bundlePath) {
    // The loading facades add these after the name: "Prefabs/" + N + ".prefab", "scene/" + N +
    // ".scnx", "UIAtlas/" + N + ".spriteatlas", "Materials/" + N + ".mat", "Textures/" + N + ".png".
    static constexpr std::pair<std::string_view, std::string_view> kinds[] = {
        {"prefabs/", ".prefab"},         {"model/", ".prefab"}, {"scene/", ".scnx"},
        {"uiatlas/", ".spriteatlas"}, {"materials/", ".mat"},  {"textures/", ".png"}};
    for (const auto& [folder, extension] : kinds)
        if (bundlePath.starts_with(folder)) return extension;
    return {};
}

// Brings the ways of writing a bundle to one name: "Prefabs\Hero", "prefabs/hero" and
// "prefabs/hero.prefab" all give "prefabs/hero.prefab.pakx", while "UI/Main" gives "ui/main.pakx".
// A name that already has the extension is only lowered and given forward slashes, so a second
// pass changes nothing.
std::string BundleNameOf(std::string_view relativePath) {
    std::string name = engine::AsciiText::Lower(relativePath);
    // Must precede the look-up of the kind, whose folder entries end in a forward slash.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.ends_with(BundleExtension)) return name;
    if (const std::string_view kind = KindExtensionOf(name); !kind.empty() && !name.ends_with(kind)) name += kind;
    return name + std::string(BundleExtension);
}

// Gathers sources from three places: the folders below "bundles", the entries of the sound list
// and the configuration tables. Names must be unique across all three. Dependencies are checked
// last, as a folder may name a source that is found later. After a failure `sources` can hold the
// part gathered so far, so it is of use only when the answer is true.
bool ScanSources(const std::string& assetsDir, std::vector<BundleSource>& sources, std::string& error) {
    sources.clear();
    const fs::path root = fs::path(assetsDir) / "bundles";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return error = root.string() + ": not a readable folder", false;
    std::vector<fs::path> folders{root};
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory()) folders.push_back(it->path());
    if (ec) return error = root.string() + ": cannot be listed (" + ec.message() + ")", false;

    // Has two jobs: it catches a name taken twice while sources are added, and it is the set of
    // known names when dependencies are checked.
    std::map<std::string, std::string> folderOfName;
    const auto addSource = [&](const fs::path& folder, std::string name) {
        BundleSource source;
        source.name = std::move(name);
        source.folder = folder.string();
        // Different folders can meet in one name: "prefabs/hero" and "prefabs/hero.prefab" both
        // become "prefabs/hero.prefab.pakx". A refused emplace leaves the first owner in the map,
        // and the message names it.
        if (!folderOfName.emplace(source.name, source.folder).second)
            return error = folder.string() + ": bundle name '" + source.name + "' is already used by " + folderOfName[source.name], false;
        const fs::path settings = folder / "bundle.json";
        // The settings file is optional. Sounds pass through here with the folder of their list,
        // so a bundle.json beside sounds.json applies to each sound in it.
        if (fs::exists(settings, ec)) {
            json j;
            if (!ReadJson(settings, j, error)) return false;
            if (!j.is_object()) return error = settings.string() + ": must be a JSON object", false;
            const json deps = j.value("dependencies", json::array());
            if (!deps.is_array()) return error = settings.string() + ": 'dependencies' must be an array of names", false;
            for (const json& d : deps) {
                if (!d.is_string()) return error = settings.string() + ": 'dependencies' must be an array of names", false;
                // Goes through the same naming as the sources, so the settings may write
                // "Prefabs/Hero" and still meet "prefabs/hero.prefab.pakx".
                source.dependencies.push_back(BundleNameOf(d.get<std::string>()));
            }
            const json variant = j.value("variant", json(""));
            if (!variant.is_string()) return error = settings.string() + ": 'variant' must be a text", false;
            source.variant = variant.get<std::string>();
        }
        sources.push_back(std::move(source));
        return true;
    };
    for (const fs::path& folder : folders) {
        const auto files = SortedFiles(folder, ec);
        if (ec) return error = folder.string() + ": cannot be listed (" + ec.message() + ")", false;
        // Files lying directly in the root make no bundle, nor does a folder that holds only
        // subfolders. A bundle.json counts as a file here, so a folder with nothing else still
        // becomes a source, with no assets in it.
        if (files.empty() || folder == root) continue;
        if (!addSource(folder, BundleNameOf(fs::relative(folder, root).generic_string()))) return false;
    }
    // Generated sounds: one bundle each.
    const fs::path soundList = fs::path(assetsDir) / SoundsFolder / "sounds.json";
    if (fs::exists(soundList, ec)) {
        json j;
        if (!ReadJson(soundList, j, error)) return false;
        if (!j.is_array()) return error = soundList.string() + ": must be an array of sounds", false;
        for (const json& e : j) {
            if (!e.is_object() || !e.contains("path") || !e["path"].is_string())
                return error = soundList.string() + ": every sound needs a 'path'", false;
            BundleSource::Sound sound;
            sound.path = e["path"].get<std::string>();
            // Keys left out keep the defaults that a new Sound starts with.
            sound.kind = e.value("kind", sound.kind);
            sound.hz = e.value("hz", sound.hz);
            sound.seconds = e.value("seconds", sound.seconds);
            sound.level = e.value("level", sound.level);
            const bool ogg = sound.path.ends_with(".ogg"), wav = sound.path.ends_with(".wav");
            // The suffix test comes first and so guarantees a non-empty path for front(). The path
            // must stay relative, because WriteSoundFiles and RunBundleTool append it to their
            // output folder.
            if ((!ogg && !wav) || sound.path.find("..") != std::string::npos || sound.path.front() == '/')
                return error = soundList.string() + ": '" + sound.path + "' must be a relative .wav or .ogg path", false;
            if (sound.seconds <= 0.0f || sound.seconds > 30.0f || sound.hz <= 0.0f || sound.level <= 0.0f || sound.level > 1.0f)
                return error = soundList.string() + ": '" + sound.path + "' needs 0-30 seconds, a pitch and a level of 0-1", false;
            if (!addSource(soundList.parent_path(), BundleNameOf(sound.path))) return false;
            // addSource has just pushed this source, so back() is the right one. The sort by name
            // therefore has to wait until all sources are in.
            sources.back().sound = sound;
        }
    }
    // The configuration tables have a folder of their own and form the configuration bundle.
    const fs::path tables = fs::path(assetsDir) / ConfigFolder;
    if (fs::is_directory(tables, ec)) {
        const auto files = SortedFiles(tables, ec);
        if (ec) return error = tables.string() + ": cannot be listed (" + ec.message() + ")", false;
        if (!files.empty() && !addSource(tables, BundleNameOf(ConfigBundle))) return false;
        const fs::path lang = fs::path(assetsDir) / LangFolder;
        // Language tables join the configuration bundle only if that bundle was made, which the
        // non-empty list tells; back() is then the source added just above.
        if (!files.empty() && fs::is_directory(lang, ec)) sources.back().moreFolders.push_back(lang.string());
    }
    // Makes the build order, and with it the order of the index, independent of how the folders
    // were listed.
    std::sort(sources.begin(), sources.end(), [](const BundleSource& a, const BundleSource& b) { return a.name < b.name; });
    for (const BundleSource& s : sources)
        for (const std::string& d : s.dependencies) {
            if (!folderOfName.contains(d))
                return error = (fs::path(s.folder) / "bundle.json").string() + ": unknown dependency '" + d + "'", false;
            if (d == s.name) return error = (fs::path(s.folder) / "bundle.json").string() + ": depends on itself", false;
        }
    return true;
}

namespace {
/// The samples of a generated sound: a sine, a rising sine or noise, with short fades at both ends.
std::vector<float> SoundSamples(const BundleSource::Sound& sound, int rate) {
    // Cuts down to whole samples: 0.5 seconds at a rate of 22050 give 11025.
    const auto frames = static_cast<std::size_t>(sound.seconds * static_cast<float>(rate));
    std::vector<float> out(frames);
    // A fixed start repeats the same noise on each call, so the bundled clip and the raw file of
    // one sound are encoded from equal samples.
    std::uint32_t seed = 0x9E3779B9u;
    double phase = 0.0;
    // Length of each fade: a two-hundredth of a second, 110 samples at 22050, but at most a
    // quarter of the sound, so that the two fades cannot overlap. A sound of 100 samples fades
    // over 25. Below four samples the length is 0, and the tests on `edge` further down keep it
    // from being a divisor.
    const std::size_t edge = std::min<std::size_t>(frames / 4, static_cast<std::size_t>(rate / 200));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A chirp climbs evenly to twice its pitch: from 440 it passes 660 halfway and comes close
        // to 880 at the end.
        const double hz = sound.kind == "chirp" ? sound.hz * (1.0 + t / sound.seconds) : sound.hz;
        // Summing the phase sample by sample keeps the wave continuous while the pitch moves.
        // Taking the sine of the current pitch times `t` instead would let a chirp climb to three
        // times its pitch.
        phase += 2.0 * 3.14159265358979 * hz / rate;
        float v;
        if (sound.kind == "noise") {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits, 0 to 16777215, are mapped to -1 up to just below 1.
            v = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        } else {
            v = static_cast<float>(std::sin(phase));
        }
        float gain = sound.level;
        if (edge > 0 && i < edge) gain *= static_cast<float>(i) / static_cast<float>(edge);
        // Works from the samples left, so the last one still sounds at 1/edge of the level,
        // whereas the fade-in starts from silence.
        if (edge > 0 && frames - i <= edge) gain *= static_cast<float>(frames - i) / static_cast<float>(edge);
        out[i] = v * gain;
    }
    return out;
}
} // namespace

bool SoundFileBytes(const BundleSource::Sound& sound, std::vector<std::uint8_t>& bytes, std::string& error) {
    const int rate = 22050;
    // ScanSources lets only .ogg and .wav paths through, so what is not .ogg is Wav here.
    const auto format = sound.path.ends_with(".ogg") ? engine::SoundFile::Format::OggVorbis : engine::SoundFile::Format::Wav;
    bytes = engine::SoundFile::Encode(SoundSamples(sound, rate), 1, rate, format, error);
    // Empty bytes are taken as failure. The right side is built before the assignment, so the
    // encoder's own reason is kept behind the sound's path.
    if (bytes.empty()) return error = sound.path + ": " + error, false;
    return true;
}

// Lowers the folders but keeps the case of the file name: "Audio/Hit.wav" gives "audio/Hit.wav".
// The search for RawSoundFolder runs on a fully lowered copy, so the case used in the path does
// not matter to it. An empty answer means that the sound gets no raw file.
std::string RawSoundNameOf(const BundleSource::Sound& sound) {
    const auto cut = sound.path.find_last_of('/');
    const std::string folder = cut == std::string::npos ? std::string() : sound.path.substr(0, cut + 1);
    const std::string name = engine::AsciiText::Lower(folder) + sound.path.substr(folder.size());
    return engine::AsciiText::Lower(name).find(RawSoundFolder) == std::string::npos ? std::string() : name;
}

// Writes every listed sound under its path as written, whether or not RawSoundNameOf would pick
// it. The whole asset folder is scanned first, so an unreadable bundle.json elsewhere stops this
// too. There is no staging here: files written before a failure stay in place.
bool WriteSoundFiles(const std::string& assetsDir, const std::string& outDir, std::ostream& log, std::string& error) {
    std::vector<BundleSource> sources;
    if (!ScanSources(assetsDir, sources, error)) return false;
    int written = 0;
    for (const BundleSource& source : sources) {
        if (!source.sound) continue;
        std::vector<std::uint8_t> bytes;
        if (!SoundFileBytes(*source.sound, bytes, error)) return false;
        const fs::path target = fs::path(outDir) / source.sound->path;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        // A folder that could not be created shows up here, as a stream that fails to open.
        std::ofstream out(target, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return error = target.string() + ": cannot be written", false;
        ++written;
    }
    log << "wrote " << written << " sound files to " << outDir << "\n";
    return true;
}

// Packs one source as ScanSources describes it: with `sound` set the bundle holds that single
// clip, otherwise the files of the folder followed by those of moreFolders. `bytes` is assigned
// only once everything has been added.
bool BuildBundleBytes(const BundleSource& source, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (source.sound) {
        std::vector<std::uint8_t> file;
        if (!SoundFileBytes(*source.sound, file, error)) return false;
        const std::string name = fs::path(source.sound->path).filename().string();
        engine::AssetBundleWriter writer;
        // The clip is named by the file name up to its first dot: "Hit.wav" becomes "Hit", and so
        // does "Hit.big.wav".
        if (!writer.AddRaw(name.substr(0, name.find('.')), engine::AssetKind::AudioClip, std::move(file)))
            return error = source.sound->path + ": the clip cannot be stored", false;
        bytes = writer.ToBytes();
        return true;
    }
    std::error_code ec;
    const auto files = SortedFiles(source.folder, ec);
    if (ec) return error = source.folder + ": cannot be listed (" + ec.message() + ")", false;
    engine::AssetBundleWriter writer;
    for (const fs::path& file : files) {
        // The settings were used by ScanSources and are not an asset; without this test they would
        // be stored as a text table.
        if (file.filename() == "bundle.json") continue;
        if (!AddFile(writer, file, error)) return false;
    }
    for (const std::string& folder : source.moreFolders) {
        const auto more = SortedFiles(folder, ec);
        if (ec) return error = folder + ": cannot be listed (" + ec.message() + ")", false;
        for (const fs::path& file : more)
            if (!AddFile(writer, file, error)) return false;
    }
    bytes = writer.ToBytes();
    return true;
}

// The steps depend on their order: the bundles, then the manifest that describes them, then the
// raw files, then the index, which needs the digest and size of all of these, and the commit at
// the end. `elements` grows in the same order and becomes the lines of the index.
bool RunBundleTool(const BundleToolOptions& options, std::ostream& log, std::string& error) {
    if (options.gameName.empty()) return error = "--game needs a name", false;
    // Refuses an unknown option before any folder is read; `store` relies on this when it
    // dereferences the result for the same option.
    if (!StoredFormFor(options.form, "")) return error = "unknown form '" + options.form + "'", false;
    std::vector<BundleSource> sources;
    if (!ScanSources(options.assetsDir, sources, error)) return false;

    // The manifest bundle carries the game's name as the boot asks for it.
    const std::string manifestName = options.gameName;
    // Scanned names end in ".pakx", so a clash takes a game name such as "demo.pakx".
    if (std::any_of(sources.begin(), sources.end(), [&](const BundleSource& s) { return s.name == manifestName; }))
        return error = "bundle name '" + manifestName + "' clashes with the manifest bundle", false;

    StagingFolder staging(options.outDir);
    if (!staging.Create(error)) return false;
    const auto fail = [] { return false; };

    engine::AssetBundleManifest manifest;
    std::vector<GameFramework::PatchElement> elements;
    // One more than the sources, for the manifest bundle. Raw files are logged without a running
    // number.
    const std::size_t total = sources.size() + 1;
    const auto store = [&](const std::string& name, const std::vector<std::uint8_t>& plain) {
        GameFramework::PatchElement element;
        element.EName = name;
        element.ObfuscatorName = name;
        element.Version = 1;
        const BundleStoredForm form = *StoredFormFor(options.form, name);
        const std::string key = TakesKey(form) ? options.seed : std::string();
        // Fills in MD5 and Size, so the log line and the push into `elements` have to come after
        // it.
        if (!StoreBundle(staging.Path() / name, name, form, plain, key, element, error)) return false;
        log << "[" << elements.size() + 1 << "/" << total << "] wrote " << name << " -> " << element.ObfuscatorName << " ("
            << element.Size << " bytes)\n";
        elements.push_back(element);
        return true;
    };

    for (const BundleSource& source : sources) {
        std::vector<std::uint8_t> plain;
        if (!BuildBundleBytes(source, plain, error) || !store(source.name, plain)) return fail();
        manifest.AddBundle(source.name, source.dependencies, source.variant);
    }
    // Packed after the loop, when the manifest knows each source with its dependencies and
    // variant. The manifest bundle and the raw files are not entered in it.
    engine::AssetBundleWriter manifestWriter;
    if (!manifestWriter.AddAsset(manifest)) return error = "the manifest cannot be stored", fail();
    if (!store(manifestName, manifestWriter.ToBytes())) return fail();
    // Marks where the bundles end in `elements`: with 10 sources it is 11, manifest included. Raw
    // files are appended behind it, and the closing totals split the list here.
    const std::size_t bundleCount = elements.size();

    // The native sound pool reads the short sounds as plain files, listed in the index by path.
    for (const BundleSource& source : sources) {
        // Folder sources and sounds outside RawSoundFolder give an empty name and are passed over.
        // A sound that remains is shipped twice, for instance as "audio/hit.wav.pakx" and as
        // "audio/Hit.wav"; the endings keep the two from colliding.
        const std::string name = source.sound ? RawSoundNameOf(*source.sound) : std::string();
        if (name.empty()) continue;
        std::vector<std::uint8_t> bytes;
        if (!SoundFileBytes(*source.sound, bytes, error)) return fail();
        GameFramework::PatchElement element;
        element.EName = name;
        element.ObfuscatorName = name;
        element.Version = 1;
        if (!StoreRawFile(staging.Path() / name, bytes, element, error)) return fail();
        log << "[raw] wrote " << name << " (" << element.Size << " bytes)\n";
        elements.push_back(element);
    }

    // Header: version|version text|game|seed; the seed field (empty for the default keys) marks
    // enciphered bundles.
    std::string index = "1|1.0.0|" + options.gameName;
    // For a game "Demo" and a seed "s1" the line reads "1|1.0.0|Demo|s1"; with an empty seed the
    // last bar stays, as in "1|1.0.0|Demo|". The other forms end after the game's name and have no
    // fourth field.
    if (options.form == "classic" || options.form == "memory") index += "|" + options.seed;
    index += "\n";
    for (const auto& element : elements) index += element.GetFileString() + "\n";
    if (!WriteTextFile(staging.Path() / IndexFileName, index))
        return error = (staging.Path() / IndexFileName).string() + ": cannot be written", fail();
    if (options.releaseIndex) {
        try {
            // Works on the file in place, so the complete index must have been written and closed
            // before. An exception is turned into the usual false result.
            GameFramework::DataCipher::EncryptFileInPlace((staging.Path() / IndexFileName).string());
        } catch (const std::exception& e) {
            return error = (staging.Path() / IndexFileName).string() + ": cannot be enciphered (" + e.what() + ")", fail();
        }
    }

    // The last step that can report failure; what follows only sums up and logs.
    if (!staging.Commit(error)) return false;

    std::uint64_t bytes = 0;
    // Adds up the bundles alone; the raw files behind them are only counted.
    for (std::size_t i = 0; i < bundleCount; ++i) bytes += elements[i].Size;
    log << "wrote " << bundleCount << " bundles (" << bytes << " bytes), " << elements.size() - bundleCount << " raw files and "
        << IndexFileName << " to " << staging.Output().string() << "\n";
    return true;
}

} // namespace bundletool
