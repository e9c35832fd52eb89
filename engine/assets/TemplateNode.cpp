/*
 * Reads object trees from JSON, writes them back and builds them as GameObjects in a Scene.
 * Reading checks the structure and stores component fields as raw JSON; they meet the registered
 * types only in Build, where unknown fields and components are logged and skipped. Build works in
 * two passes: BuildTree creates all objects and applies their fields, collecting references in a
 * PendingRefs list, then Resolve fills each one. A sprite reference may be filled later still,
 * when an atlas request is answered.
 */
#include "engine/assets/TemplateNode.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/TemplateBuildSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
using nlohmann::json;

/// Levels a tree may have (the root is the first), and levels of JSON a component's fields may
/// nest; deeper input is malformed rather than a risk to the reader's stack.
constexpr int kMaxDepth = 256;

// An absent key is success and leaves `out` untouched, so the caller puts the defaults there
// first. The array length must match exactly.
bool ReadFloats(const json& j, const char* key, float* out, std::size_t count, std::string& error) {
    if (!j.contains(key)) return true;
    const json& a = j.at(key);
    if (!a.is_array() || a.size() != count) {
        error = std::string("'") + key + "' must be an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!a[i].is_number()) {
            error = std::string("'") + key + "' holds a non-number";
            return false;
        }
        out[i] = a[i].get<float>();
    }
    return true;
}

FieldValue ToFieldValue(const json& j) {
    if (j.is_boolean()) return j.get<bool>();
    // Tested before is_number, which is true for integers as well: 3 becomes an int64, 3.0 a
    // double. Null, arrays and objects end as monostate.
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    return std::monostate{};
}

/// A stored reference met while fields are applied: filled once the whole tree stands, so a
/// path may name any object of the tree, built before or after the referring one.
struct PendingRef {
    // The slot is a raw address inside the component or a container it owns, so it is good only
    // while that component lives and the container is not resized.
    const ValueShape* shape;
    void* slot;
    std::string path;
    std::string where;
    // Not known where the reference is met; BuildTree sets it once the component's fields are
    // applied.
    Component* owner = nullptr;  ///< the component holding the slot
    std::string atlas;           ///< a sprite of an atlas, by tag, instead of a path
};
using PendingRefs = std::vector<PendingRef>;

void ApplyFields(Reflectable& target, const json& fields, const std::string& where, PendingRefs& refs);

// Writes one JSON value into the memory at `value`, as its shape directs, and recurses for
// objects, sequences and maps. JSON of the wrong kind for one of those three leaves the present
// value alone, since the kind is tested before the reset. References are only emptied and queued
// here, because their target may not exist yet.
void ApplyValue(const ValueShape& shape, void* value, const json& j, const std::string& where, PendingRefs& refs) {
    switch (shape.form) {
    case ValueShape::Form::Scalar:
        shape.set(value, ToFieldValue(j));
        break;
    case ValueShape::Form::Object:
        if (j.is_object()) ApplyFields(*shape.asObject(value), j, where, refs);
        break;
    case ValueShape::Form::Sequence: {
        if (!j.is_array()) break;
        shape.reset(value);
        // Every element first, so the addresses handed to pending references stay put.
        for (std::size_t i = 0; i < j.size(); ++i) shape.append(value);
        for (std::size_t i = 0; i < j.size(); ++i)
            ApplyValue(*shape.element, const_cast<void*>(shape.at(value, i)), j[i], where, refs);
        break;
    }
    case ValueShape::Form::Map:
        if (!j.is_object()) break;
        shape.reset(value);
        for (const auto& [k, v] : j.items()) {
            FieldValue key = k;
            // JSON object keys are strings, so a map with integer keys needs them converted: "12"
            // becomes 12. A key that is no number or is out of range throws in stoll, and just
            // that entry is skipped.
            if (shape.key->form == ValueShape::Form::Scalar && std::string_view(shape.key->typeName).starts_with("int")) {
                try {
                    key = static_cast<std::int64_t>(std::stoll(k));
                } catch (const std::exception&) {
                    Debug::LogWarning("Skipped map key '" + k + "' of " + where + ": not an integer");
                    continue;
                }
            }
            // A null answer from emplace drops the entry without a log line.
            if (void* mapped = shape.emplace(value, key)) ApplyValue(*shape.element, mapped, v, where, refs);
        }
        break;
    case ValueShape::Form::Reference:
        shape.reset(value);
        // Two forms are taken: a string is a path in the tree, and an object with string "atlas"
        // and "sprite" names a sprite of an atlas. Null is a valid empty reference and logs
        // nothing.
        if (j.is_string()) refs.push_back({&shape, value, j.get<std::string>(), where});
        else if (j.is_object() && j.contains("atlas") && j["atlas"].is_string() && j.contains("sprite") && j["sprite"].is_string())
            refs.push_back({&shape, value, j["sprite"].get<std::string>(), where, nullptr, j["atlas"].get<std::string>()});
        else if (!j.is_null()) Debug::LogWarning("Skipped a reference of " + where + ": not a path");
        break;
    case ValueShape::Form::Opaque:
        break;
    }
}

/// The field of that name on the type or its registered bases.
const FieldInfo* FindFieldInChain(const TypeInfo* info, std::string_view name) {
    auto& registry = TypeRegistry::Instance();
    // The cap of 32 steps ends the walk even if base names form a loop. The type's own field is
    // found before one of the same name on a base.
    for (int depth = 0; info && depth < 32; ++depth) {
        if (const FieldInfo* f = info->FindField(name)) return f;
        info = info->baseName.empty() ? nullptr : registry.Find(info->baseName);
    }
    return nullptr;
}

void ApplyFields(Reflectable& target, const json& fields, const std::string& where, PendingRefs& refs) {
    // Null for an unregistered type; the lookup below then finds nothing, and each field is
    // skipped with a warning.
    const TypeInfo* info = TypeRegistry::Instance().Find(target.GetTypeName());
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = FindFieldInChain(info, name);
        if (!field) {
            Debug::LogWarning("Skipped unknown field '" + name + "' of " + where);
            continue;
        }
        // A field that can be located in memory is filled in place, which nested values and
        // references need. One with only a setter gets a plain scalar.
        if (field->shape && field->locate) ApplyValue(*field->shape, field->locate(target), value, where, refs);
        else if (field->set) field->set(target, ToFieldValue(value));
    }
}

/// Whether `value` nests at most `limit` levels of arrays and objects (walked without recursion).
bool NestsWithin(const json& value, int limit) {
    // Pairs each value with its level, the outermost being 1. Scalars add no level: {"a":[1]}
    // passes a limit of 2, but with a limit of 1 the array at level 2 fails.
    std::vector<std::pair<const json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth > limit) return false;
        for (const json& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

bool ReadNode(const json& j, TemplateNode& out, std::string& error, int depth);

} // namespace

bool TemplateNode::FromJson(const json& j, TemplateNode& out, std::string& error) { return ReadNode(j, out, error, 1); }

namespace {

// Reads one node and, through itself, its children, stopping at the first error. On failure `out`
// may be partly filled, so callers must drop it. Keys it does not know are ignored.
bool ReadNode(const json& j, TemplateNode& out, std::string& error, int depth) {
    if (depth > kMaxDepth) {
        error = "objects nest deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (!j.is_object()) {
        error = "an object node must be a JSON object";
        return false;
    }
    // Clears what the caller passed in, so absent keys keep the defaults of TemplateNode.
    out = TemplateNode{};
    if (j.contains("name")) {
        // The comma operator sets the error first and then returns false; the same form is used
        // below.
        if (!j["name"].is_string()) return error = "'name' must be a string", false;
        out.name = j["name"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return error = "'active' must be a boolean", false;
        out.active = j["active"].get<bool>();
    }
    if (j.contains("layer")) {
        if (!j["layer"].is_number_integer()) return error = "'layer' must be an integer", false;
        out.layer = j["layer"].get<int>();
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return error = "'tag' must be a string", false;
        out.tag = j["tag"].get<std::string>();
    }
    // Defaults for absent keys: the origin, the identity rotation (0, 0, 0, 1) and unit scale.
    float p[3] = {0, 0, 0}, r[4] = {0, 0, 0, 1}, s[3] = {1, 1, 1};
    if (!ReadFloats(j, "position", p, 3, error) || !ReadFloats(j, "rotation", r, 4, error) ||
        !ReadFloats(j, "scale", s, 3, error))
        return false;
    out.localPosition = {p[0], p[1], p[2]};
    out.localRotation = {r[0], r[1], r[2], r[3]};
    out.localScale = {s[0], s[1], s[2]};
    if (j.contains("components")) {
        if (!j["components"].is_array()) return error = "'components' must be an array", false;
        for (const json& c : j["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return error = "a component needs a string 'type'", false;
            TemplateComponent comp{c["type"].get<std::string>(), nullptr};
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) return error = "component 'fields' must be an object", false;
                // ApplyValue and ApplyFields later recurse through these fields, so their depth is
                // bounded here, before they are stored.
                if (!NestsWithin(c["fields"], kMaxDepth))
                    return error = "component 'fields' nest deeper than " + std::to_string(kMaxDepth) + " levels", false;
                // Shared and const, so copies of the component can point at one parsed value
                // instead of duplicating it.
                comp.fields = std::make_shared<const json>(c["fields"]);
            }
            out.components.push_back(std::move(comp));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return error = "'children' must be an array", false;
        for (const json& c : j["children"]) {
            TemplateNode child;
            if (!ReadNode(c, child, error, depth + 1)) return false;
            out.children.push_back(std::move(child));
        }
    }
    return true;
}

} // namespace

// Writes all the keys ReadNode knows, also those at their defaults, so the result can be read back
// by FromJson.
json TemplateNode::ToJson() const {
    json j;
    j["name"] = name;
    j["active"] = active;
    j["layer"] = layer;
    j["tag"] = tag;
    j["position"] = {localPosition.x, localPosition.y, localPosition.z};
    j["rotation"] = {localRotation.x, localRotation.y, localRotation.z, localRotation.w};
    j["scale"] = {localScale.x, localScale.y, localScale.z};
    json comps = json::array();
    for (const auto& c : components) {
        // The inner braces are pairs that start with a string, which the JSON library turns into
        // an object rather than an array. Missing fields are written as {}.
        comps.push_back({{"type", c.type}, {"fields", c.fields && c.fields->is_object() ? *c.fields : json::object()}});
    }
    j["components"] = std::move(comps);
    json kids = json::array();
    for (const auto& c : children) kids.push_back(c.ToJson());
    j["children"] = std::move(kids);
    return j;
}

namespace {

/// The atlas of that name in a loaded bundle (a template's bundle loads the atlases it uses
/// with it), or null.
SpriteAtlas* LoadedAtlas(const std::string& tag) {
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        for (const AssetBundle::Entry& entry : bundle->Entries())
            if (entry.kind == AssetKind::SpriteAtlas && entry.name == tag) return bundle->LoadAsset<SpriteAtlas>(tag);
    return nullptr;
}

/// Points a stored sprite reference at the sprite of its atlas: at once when a loaded bundle
/// holds the atlas, else when the atlas-request event is answered; the slot is filled only while
/// its component lives.
void ResolveSprite(const PendingRef& ref) {
    const ValueShape* shape = ref.shape;
    void* slot = ref.slot;
    // Copied out of the PendingRef because the callback may run long after Build has returned and
    // its list is gone.
    std::string name = ref.path, atlasTag = ref.atlas, where = ref.where;
    Ref<Component> owner(ref.owner);
    auto take = [=](SpriteAtlas* atlas) {
        // Must come before the slot is touched: the slot lies in memory the component owns, and
        // once that is destroyed the address is dead. A late answer is then dropped quietly.
        if (!owner.Get()) return;
        Sprite* sprite = atlas ? atlas->GetSprite(name) : nullptr;
        if (!sprite || !shape->assign(slot, sprite))
            Debug::LogError("Skipped reference '" + atlasTag + "/" + name + "' of " + where + ": " +
                            (atlas ? "the atlas has no sprite of that name" : "the atlas is in no bundle or did not load"));
    };
    if (SpriteAtlas* loaded = LoadedAtlas(atlasTag)) {
        take(loaded);
        return;
    }
    // A listener may call `take` before this returns or keep it for later. True means only that a
    // listener was called, not that the slot is filled.
    const bool heard = SpriteAtlasManager::RequestAtlas(atlasTag, take);
    // Without a listener the reference stays empty; its component reports what it lacks.
    if (!heard) Debug::Log("Left reference '" + atlasTag + "/" + name + "' of " + where + " empty: nothing answers atlas requests");
}

/// Points a stored reference at the object `path` names below `root` ("" is the root itself):
/// the object, or the first of its components of the reference's type.
void Resolve(Transform* root, const PendingRef& ref) {
    if (!ref.atlas.empty()) {
        ResolveSprite(ref);
        return;
    }
    Transform* at = ref.path.empty() ? root : root->Find(ref.path);
    if (!at) {
        Debug::LogError("Skipped reference '" + ref.path + "' of " + ref.where + ": no object at that path");
        return;
    }
    GameObject* obj = at->GetGameObject();
    // The object itself is tried first, then its components in order; assign answers false when
    // the target does not fit the reference, and the search goes on.
    if (ref.shape->assign(ref.slot, obj)) return;
    for (const auto& c : obj->GetAllComponents())
        if (ref.shape->assign(ref.slot, c.get())) return;
    Debug::LogError("Skipped reference '" + ref.path + "' of " + ref.where + ": the object there has no component of its type");
}

// Creates the node's object and, through recursion, everything below it, adding references to the
// one list shared by the whole tree. The object comes back inactive: the parent's call sets a
// child's stored state, and the caller of Build sets the root's.
GameObject* BuildTree(const TemplateNode& node, Scene& scene, Transform* parent, PendingRefs& refs) {
    GameObject* obj = scene.CreateGameObject(node.name);
    // Asleep while it is filled in; the caller's root activation wakes the whole tree.
    obj->SetActive(false);
    if (parent) obj->GetTransform()->SetParent(parent, false);
    Transform* t = obj->GetTransform();
    t->SetLocalPosition(node.localPosition);
    t->SetLocalRotation(node.localRotation);
    t->SetLocalScale(node.localScale);
    obj->SetLayer(node.layer);
    obj->SetTag(node.tag);
    for (const auto& c : node.components) {
        Component* comp = obj->AddComponent(c.type);
        if (!comp) {
            const std::string& source = TemplateBuildSource::Current();
            Debug::LogError("Skipped component '" + c.type + "' of '" + node.name + "'" + (source.empty() ? "" : " in " + source) +
                            ": the type is unknown or no component");
            continue;
        }
        // Marks where this component's references begin. If the list holds 3 and the fields add 2,
        // entries 3 and 4 get this component as owner, and earlier ones keep theirs.
        const std::size_t firstRef = refs.size();
        if (c.fields && c.fields->is_object()) ApplyFields(*comp, *c.fields, "'" + c.type + "' on '" + node.name + "'", refs);
        for (std::size_t i = firstRef; i < refs.size(); ++i) refs[i].owner = comp;
    }
    for (const auto& child : node.children) {
        GameObject* built = BuildTree(child, scene, t, refs);
        // Set while the object above is still inactive, so the child's components are not woken
        // before the rest of the tree exists.
        built->SetActive(child.active);
    }
    return obj;
}

} // namespace

// Builds the whole tree before resolving, so that a path can reach objects created after the one
// that refers to them. The root is returned inactive whatever its `active` says, and the caller
// must apply that flag to wake it.
GameObject* TemplateNode::Build(Scene& scene, Transform* parent) const {
    PendingRefs refs;
    GameObject* root = BuildTree(*this, scene, parent, refs);
    for (const PendingRef& ref : refs) Resolve(root->GetTransform(), ref);
    return root;
}

} // namespace engine
