/*
 * Converts assets to bundle payloads and back. Text is stored as raw bytes, textures as two sizes
 * followed by pixels, and the other kinds as JSON, though an audio clip may also be read from a
 * sound file. References between assets are stored as names, and Decode turns them back into
 * assets through the caller's resolver. The JSON helpers report bad data by throwing BadPayload;
 * Encode and Decode catch it and hand its text out as the error.
 */
#include "engine/assets/AssetCodec.h"

#include "engine/assets/AnimatorControllerJson.h"
#include "engine/assets/AnimationClip.h"
#include "engine/assets/AnimatorController.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/io/JsonDepth.h"
#include "engine/assets/Font.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/SoundFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
using nlohmann::json;

// Keeps the pixel size computable: 16384 * 16384 * 4 is 2^30, which fits even a 32-bit size_t.
constexpr std::uint32_t kMaxTextureSide = 16384;

/// Thrown by the JSON readers below; caught in Decode and turned into the error text.
struct BadPayload {
    std::string text;
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Does no bounds check; the caller must make sure that four bytes exist from `at`.
std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return v;
}

// The answered reference points into `j`, so `j` must outlive its use.
const json& Require(const json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) throw BadPayload{std::string("missing '") + key + "'"};
    return j.at(key);
}

template <class T>
T Read(const json& j, const char* key) {
    try {
        // Only the library's conversion errors are reworded here. The BadPayload from Require
        // passes through and keeps its "missing" text.
        return Require(j, key).get<T>();
    } catch (const json::exception&) {
        throw BadPayload{std::string("'") + key + "' has the wrong type"};
    }
}

template <class T>
T ReadOr(const json& j, const char* key, T fallback) {
    // The fallback stands in for an absent key only. A key that is present with the wrong type
    // still fails, so a mistake in the data is not hidden by the default.
    return j.is_object() && j.contains(key) ? Read<T>(j, key) : fallback;
}

// Demands the exact count, so callers can index the result without checks: a rect of three numbers
// is refused here.
std::vector<float> Floats(const json& j, const char* key, std::size_t count) {
    auto v = Read<std::vector<float>>(j, key);
    if (v.size() != count) throw BadPayload{std::string("'") + key + "' needs " + std::to_string(count) + " numbers"};
    return v;
}

// A brace list becomes a JSON object only when each element is a pair that starts with a string.
// Four plain numbers therefore give an array, the form RectFrom reads.
json RectJson(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
Rect RectFrom(const json& j) {
    auto v = Floats(j, "rect", 4);
    return {v[0], v[1], v[2], v[3]};
}
Vector2 PivotFrom(const json& j) {
    // Without a stored pivot the centre is used.
    if (!j.contains("pivot")) return {0.5f, 0.5f};
    auto v = Floats(j, "pivot", 2);
    return {v[0], v[1]};
}

// The cast relies on the resolver answering null or an asset of the requested kind;
// AssetBundle::LoadAsset ensures that by comparing kinds first.
Texture2D* ResolveTexture(const AssetCodec::Resolver& resolve, const std::string& name) {
    auto* tex = static_cast<Texture2D*>(resolve(name, AssetKind::Texture2D));
    if (!tex) throw BadPayload{"its texture '" + name + "' cannot be loaded"};
    return tex;
}

// Builds the JSON form of an asset, writing the textures and clips it uses by name only. Those
// assets have to be added to the same bundle separately, or the reader cannot resolve them. The
// keys must stay in step with DecodeJson.
json EncodeJson(const Asset& asset) {
    switch (asset.Kind()) {
    case AssetKind::Sprite: {
        const auto& s = static_cast<const Sprite&>(asset);
        if (!s.GetTexture()) throw BadPayload{"the sprite has no texture"};
        return {{"texture", s.GetTexture()->GetName()}, {"rect", RectJson(s.GetRect())},
                {"pivot", {s.GetPivot().x, s.GetPivot().y}}};
    }
    case AssetKind::SpriteAtlas: {
        const auto& a = static_cast<const SpriteAtlas&>(asset);
        json sprites = json::array();
        std::string texture;
        for (const auto& n : a.GetSpriteNames()) {
            const Sprite* s = a.GetSprite(n);
            if (!s || !s->GetTexture()) throw BadPayload{"sprite '" + n + "' has no texture"};
            // The first sprite decides the atlas texture and the others must match it by name,
            // because the format has room for one texture per atlas.
            if (texture.empty()) texture = s->GetTexture()->GetName();
            if (texture != s->GetTexture()->GetName()) throw BadPayload{"the sprites use more than one texture"};
            sprites.push_back({{"name", n}, {"rect", RectJson(s->GetRect())}, {"pivot", {s->GetPivot().x, s->GetPivot().y}}});
        }
        return {{"texture", texture}, {"sprites", sprites}};
    }
    case AssetKind::Material: {
        const auto& m = static_cast<const Material&>(asset);
        json floats = json::object(), colors = json::object(), vectors = json::object();
        for (const auto& [k, v] : m.Floats()) floats[k] = v;
        for (const auto& [k, c] : m.Colors()) colors[k] = {c.r, c.g, c.b, c.a};
        for (const auto& [k, v] : m.Vectors()) vectors[k] = {v.x, v.y, v.z, v.w};
        return {{"shader", m.GetShaderName()}, {"floats", floats}, {"colors", colors}, {"vectors", vectors}};
    }
    case AssetKind::Font: {
        const auto& f = static_cast<const Font&>(asset);
        return {{"family", f.familyName}, {"size", f.fontSize}, {"lineHeight", f.lineHeight}, {"characters", f.characters}};
    }
    case AssetKind::AudioClip: {
        const auto& c = static_cast<const AudioClip&>(asset);
        json j = {{"length", c.length}, {"channels", c.channels}, {"frequency", c.frequency}};
        // Samples are left out when there are none, and the reader then falls back to an empty
        // list.
        if (!c.samples.empty()) j["samples"] = c.samples;
        return j;
    }
    case AssetKind::AnimationClip: {
        const auto& c = static_cast<const AnimationClip&>(asset);
        json j = {{"length", c.length}, {"loop", c.loop}};
        if (!c.events.empty()) {
            json events = json::array();
            for (const auto& e : c.events) events.push_back({{"time", e.time}, {"function", e.functionName}, {"parameter", e.parameter}});
            j["events"] = events;
        }
        return j;
    }
    case AssetKind::AnimatorController: {
        const auto& c = static_cast<const AnimatorController&>(asset);
        json clips = json::array();
        for (const auto& clip : c.animationClips) {
            // The clips are handles that read empty once their clip is destroyed, and then there
            // is no name left to store.
            if (!clip) throw BadPayload{"a clip of the controller is gone"};
            clips.push_back(clip->GetName());
        }
        json j = {{"clips", clips}};
        AnimatorControllerJson::Write(c, j);
        return j;
    }
    case AssetKind::GameObjectTemplate:
        // ToJson answers text. Parsing it gives Encode a JSON value to dump as for the other
        // kinds, and a parse error surfaces as the library exception that Encode catches.
        return json::parse(static_cast<const GameObjectTemplate&>(asset).ToJson());
    case AssetKind::SceneAsset:
        return json::parse(static_cast<const SceneAsset&>(asset).ToJson());
    case AssetKind::AssetBundleManifest: {
        json bundles = json::array();
        for (const auto& [n, e] : static_cast<const AssetBundleManifest&>(asset).Entries())
            bundles.push_back({{"name", n}, {"dependencies", e.dependencies}, {"variant", e.variant}});
        return {{"bundles", bundles}};
    }
    // Listed by name instead of under a default label, so the compiler can warn when a new kind
    // has no case.
    case AssetKind::Text:
    case AssetKind::Texture2D:
        break;
    }
    throw BadPayload{"the kind is not stored as JSON"};
}

// Builds an asset from parsed JSON or throws; it does not answer null. Assets created along the
// way that need an owner of their own go into `extras`, which the caller clears on failure.
std::unique_ptr<Asset> DecodeJson(AssetKind kind, const std::string& name, const json& j, const AssetCodec::Resolver& resolve,
                                  std::vector<std::unique_ptr<Asset>>& extras) {
    switch (kind) {
    case AssetKind::Sprite:
        return std::make_unique<Sprite>(name, ResolveTexture(resolve, Read<std::string>(j, "texture")), RectFrom(j), PivotFrom(j));
    case AssetKind::SpriteAtlas: {
        Texture2D* tex = ResolveTexture(resolve, Read<std::string>(j, "texture"));
        auto atlas = std::make_unique<SpriteAtlas>(name);
        // Checked to be an array because looping over a JSON object would visit its values without
        // complaint.
        const json& sprites = Require(j, "sprites");
        if (!sprites.is_array()) throw BadPayload{"'sprites' must be an array"};
        for (const json& s : sprites) {
            auto sprite = std::make_unique<Sprite>(Read<std::string>(s, "name"), tex, RectFrom(s), PivotFrom(s));
            // The atlas gets a plain pointer while `extras` keeps the ownership, so whoever takes
            // the atlas must also keep the extras alive. AssetBundle::LoadAsset does so by
            // adopting both.
            atlas->AddSprite(sprite.get());
            extras.push_back(std::move(sprite));
        }
        return atlas;
    }
    case AssetKind::Material: {
        auto m = std::make_unique<Material>(name, Read<std::string>(j, "shader"));
        // Kept in a named variable because items() refers to the value it walks; a temporary could
        // be gone before the loop body runs.
        json floats = ReadOr<json>(j, "floats", json::object());
        for (const auto& [k, v] : floats.items()) {
            if (!v.is_number()) throw BadPayload{"float '" + k + "' is not a number"};
            m->SetFloat(k, v.get<float>());
        }
        json colors = ReadOr<json>(j, "colors", json::object());
        for (const auto& [k, v] : colors.items()) {
            // Reads through the parent object and the key, so an error names the colour at fault.
            auto c = Floats(colors, k.c_str(), 4);
            m->SetColor(k, {c[0], c[1], c[2], c[3]});
        }
        json vectors = ReadOr<json>(j, "vectors", json::object());
        for (const auto& [k, v] : vectors.items()) {
            auto c = Floats(vectors, k.c_str(), 4);
            m->SetVector(k, {c[0], c[1], c[2], c[3]});
        }
        return m;
    }
    case AssetKind::Font: {
        auto f = std::make_unique<Font>(name);
        f->familyName = Read<std::string>(j, "family");
        // The value the new font already has serves as the default, so the default is defined in
        // one place, the class.
        f->fontSize = ReadOr<int>(j, "size", f->fontSize);
        f->lineHeight = ReadOr<int>(j, "lineHeight", f->lineHeight);
        f->characters = ReadOr<std::string>(j, "characters", "");
        return f;
    }
    case AssetKind::AudioClip: {
        auto c = std::make_unique<AudioClip>(name);
        c->length = Read<float>(j, "length");
        c->channels = ReadOr<int>(j, "channels", c->channels);
        c->frequency = ReadOr<int>(j, "frequency", c->frequency);
        c->samples = ReadOr<std::vector<float>>(j, "samples", {});
        // Checked after the defaults are filled in, so it covers stored and default values alike.
        // Zero channels or a zero frequency is refused, while a length of zero is allowed.
        if (c->channels < 1 || c->frequency < 1 || c->length < 0.0f) throw BadPayload{"the clip's format is out of range"};
        return c;
    }
    case AssetKind::AnimationClip: {
        auto c = std::make_unique<AnimationClip>(name, Read<float>(j, "length"));
        c->loop = ReadOr<bool>(j, "loop", false);
        json events = ReadOr<json>(j, "events", json::array());
        if (!events.is_array()) throw BadPayload{"'events' must be an array"};
        for (const json& e : events) {
            AnimationEvent event{Read<float>(e, "time"), Read<std::string>(e, "function"), ReadOr<std::string>(e, "parameter", "")};
            if (event.functionName.empty()) throw BadPayload{"an event has no function"};
            c->events.push_back(std::move(event));
        }
        // Puts the events in time order whatever order the payload has. The sort is stable, so
        // events at the same time keep their stored order: a at 0.5, b at 0.2, c at 0.5 become b,
        // a, c.
        std::stable_sort(c->events.begin(), c->events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return c;
    }
    case AssetKind::AnimatorController: {
        auto c = std::make_unique<AnimatorController>(name);
        for (const auto& clipName : Read<std::vector<std::string>>(j, "clips")) {
            // Each clip is loaded through the resolver, so one missing clip fails the whole
            // controller.
            auto* clip = static_cast<AnimationClip*>(resolve(clipName, AssetKind::AnimationClip));
            if (!clip) throw BadPayload{"its clip '" + clipName + "' cannot be loaded"};
            c->animationClips.emplace_back(clip);
        }
        std::string error;
        // Called once all clips are in place, so it receives a controller with a complete clip
        // list.
        if (!AnimatorControllerJson::Read(j, *c, error)) throw BadPayload{error};
        return c;
    }
    case AssetKind::GameObjectTemplate: {
        TemplateNode root;
        std::string error;
        if (!TemplateNode::FromJson(j, root, error)) throw BadPayload{error};
        return std::make_unique<GameObjectTemplate>(name, std::move(root));
    }
    case AssetKind::SceneAsset: {
        if (!j.is_array()) throw BadPayload{"a scene must be a JSON array of objects"};
        std::vector<TemplateNode> roots;
        // One bad object fails the whole scene; the roots built so far are freed as the exception
        // leaves. An empty array gives a scene without roots.
        for (const json& r : j) {
            TemplateNode node;
            std::string error;
            if (!TemplateNode::FromJson(r, node, error)) throw BadPayload{error};
            roots.push_back(std::move(node));
        }
        return std::make_unique<SceneAsset>(name, std::move(roots));
    }
    case AssetKind::AssetBundleManifest: {
        auto m = std::make_unique<AssetBundleManifest>(name);
        const json& bundles = Require(j, "bundles");
        if (!bundles.is_array()) throw BadPayload{"'bundles' must be an array"};
        for (const json& b : bundles)
            m->AddBundle(Read<std::string>(b, "name"), ReadOr<std::vector<std::string>>(b, "dependencies", {}),
                         ReadOr<std::string>(b, "variant", ""));
        return m;
    }
    case AssetKind::Text:
    case AssetKind::Texture2D:
        break;
    }
    throw BadPayload{"the kind is not stored as JSON"};
}
} // namespace

// Sets `error` only on failure and does not clear it, so callers pass an empty string and test it
// afterwards, as AddAsset does. An empty result alone is no sign of failure, because an empty text
// encodes to no bytes.
std::vector<std::uint8_t> AssetCodec::Encode(const Asset& asset, std::string& error) {
    if (asset.Kind() == AssetKind::Text) return Bytes(static_cast<const TextAsset&>(asset).GetText());
    if (asset.Kind() == AssetKind::Texture2D) {
        const auto& tex = static_cast<const Texture2D&>(asset);
        std::vector<std::uint8_t> out;
        PutU32(out, static_cast<std::uint32_t>(tex.GetWidth()));
        PutU32(out, static_cast<std::uint32_t>(tex.GetHeight()));
        out.insert(out.end(), tex.GetPixelData().begin(), tex.GetPixelData().end());
        return out;
    }
    try {
        // The dump can throw as well: the library refuses strings that are not valid UTF-8, and
        // the handler below reports that.
        return Bytes(EncodeJson(asset).dump());
    } catch (const BadPayload& bad) {
        error = bad.text;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return {};
}

// Answers either an asset or an error text. The binary forms are handled first; whatever remains
// must be JSON.
AssetCodec::Decoded AssetCodec::Decode(AssetKind kind, const std::string& name, std::span<const std::uint8_t> payload,
                                       const Resolver& resolve) {
    Decoded out;
    if (kind == AssetKind::Text) {
        out.asset = std::make_unique<TextAsset>(name, std::string(payload.begin(), payload.end()));
        return out;
    }
    if (kind == AssetKind::Texture2D) {
        // Both sizes take four bytes each, so the two GetU32 calls below need at least 8.
        if (payload.size() < 8) {
            out.error = "the texture header is truncated";
            return out;
        }
        std::uint32_t w = GetU32(payload, 0), h = GetU32(payload, 4);
        // The sides are limited before they are multiplied. The pixel data must then match
        // exactly, at four bytes per pixel: a 2x2 texture needs 16 bytes after the 8-byte header,
        // 24 in all, and one byte more or less is refused.
        if (w > kMaxTextureSide || h > kMaxTextureSide) {
            out.error = "the texture size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
        } else if (payload.size() - 8 != static_cast<std::size_t>(w) * h * 4) {
            out.error = "the texture holds " + std::to_string(payload.size() - 8) + " pixel bytes, not " +
                        std::to_string(static_cast<std::size_t>(w) * h * 4);
        } else {
            auto tex = std::make_unique<Texture2D>(name, static_cast<int>(w), static_cast<int>(h));
            tex->SetPixelData({payload.begin() + 8, payload.end()});
            out.asset = std::move(tex);
        }
        return out;
    }
    // Audio clips come in two forms, told apart by their content: a sound file is decoded
    // directly, anything else falls through to the JSON form that Encode writes.
    if (kind == AssetKind::AudioClip && SoundFile::LooksLikeSoundFile(payload)) {
        out.asset = SoundFile::Decode(name, payload, out.error);
        return out;
    }
    const std::string_view text(reinterpret_cast<const char*>(payload.data()), payload.size());
    // Runs on the raw text before parsing, so a payload nested too deeply is turned away before a
    // JSON tree is built from it.
    if (!JsonTextDepthWithin(text)) {
        out.error = "the payload nests deeper than " + std::to_string(MaxJsonDepth) + " levels";
        return out;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which is tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        out.error = "the payload is not valid JSON";
        return out;
    }
    try {
        // The assignment happens only when DecodeJson returns, so after an exception `asset` is
        // still null. The extras are filled step by step and must be cleared by hand, or sprites
        // of a failed atlas would be left in the result.
        out.asset = DecodeJson(kind, name, j, resolve, out.extras);
    } catch (const BadPayload& bad) {
        out.error = bad.text;
        out.extras.clear();
    } catch (const json::exception& e) {
        out.error = e.what();
        out.extras.clear();
    }
    return out;
}

} // namespace engine
