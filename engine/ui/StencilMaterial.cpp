/*
 * Shares material copies that differ from their base only in stencil settings. Add looks for an
 * entry with the same base and settings and counts one more user, or builds a copy; Remove counts
 * down and destroys the copy at zero. Each Add therefore needs one matching Remove. All functions
 * work on a single static list reached through Entries.
 */
#include "engine/ui/StencilMaterial.h"

#include "engine/assets/Material.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {
// The base and the six settings form the key, custom is the shared copy, and count is the number
// of Add calls not yet matched by Remove.
struct Entry {
    Ref<Material> base;
    Ref<Material> custom;
    int stencilId;
    StencilOp operation;
    CompareFunction compare;
    ColorWriteMask colorMask;
    int readMask;
    int writeMask;
    int count;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    // Each access first drops entries whose base or copy no longer exists. This can shift the
    // elements, so references and iterators into the list must not be kept across another call of
    // Entries.
    std::erase_if(entries, [](const Entry& e) { return !e.custom || !e.base; });
    return entries;
}
} // namespace

Material* StencilMaterial::Add(Material* baseMaterial, int stencilID, StencilOp operation, CompareFunction compareFunction,
                               ColorWriteMask colorWriteMask, int readMask, int writeMask) {
    if (!baseMaterial) return nullptr;
    auto& entries = Entries();
    for (Entry& e : entries) {
        if (e.base == baseMaterial && e.stencilId == stencilID && e.operation == operation && e.compare == compareFunction &&
            e.colorMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
            ++e.count;
            return e.custom.Get();
        }
    }
    auto copy = std::make_unique<Material>("Stencil Id:" + std::to_string(stencilID) + ", Op:" +
                                               std::to_string(static_cast<int>(operation)) + ", Comp:" +
                                               std::to_string(static_cast<int>(compareFunction)) + " " + baseMaterial->GetName(),
                                           baseMaterial->GetShaderName());
    // The values are copied once, when the entry is made; later changes to the base do not reach
    // the copy.
    for (const auto& [k, v] : baseMaterial->Floats()) copy->SetFloat(k, v);
    for (const auto& [k, v] : baseMaterial->Colors()) copy->SetColor(k, v);
    for (const auto& [k, v] : baseMaterial->Vectors()) copy->SetVector(k, v);
    // Written after the base's floats, so these settings win over properties of the same name in
    // the base.
    copy->SetFloat("_Stencil", static_cast<float>(stencilID));
    copy->SetFloat("_StencilOp", static_cast<float>(operation));
    copy->SetFloat("_StencilComp", static_cast<float>(compareFunction));
    copy->SetFloat("_ColorMask", static_cast<float>(colorWriteMask));
    copy->SetFloat("_StencilReadMask", static_cast<float>(readMask));
    copy->SetFloat("_StencilWriteMask", static_cast<float>(writeMask));
    Material* raw = Asset::Adopt(std::move(copy));
    // The count starts at 1 for the caller that asked for the copy.
    entries.push_back({baseMaterial, raw, stencilID, operation, compareFunction, colorWriteMask, readMask, writeMask, 1});
    return raw;
}

void StencilMaterial::Remove(Material* customMat) {
    if (!customMat) return;
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.custom == customMat; });
    if (it == entries.end()) return;
    if (--it->count > 0) return;
    // Fetched before the erase, which destroys the entry and its reference.
    Material* doomed = it->custom.Get();
    entries.erase(it);
    Object::Destroy(doomed);
}

int StencilMaterial::UseCount(const Material* customMat) {
    for (const Entry& e : Entries())
        if (e.custom == customMat) return e.count;
    return 0;
}

int StencilMaterial::Count() { return static_cast<int>(Entries().size()); }

} // namespace engine
