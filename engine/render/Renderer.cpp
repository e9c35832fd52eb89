/*
 * Resolves a renderer's sorting layer through SortingLayer and manages its private material copy.
 * The layer is kept by name, and its id is looked up on each request. The copy lasts until a
 * material is set or the renderer is destroyed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

#include <memory>

namespace engine {

Renderer::~Renderer() { DropOwnMaterial(); }

void Renderer::SetSortingLayerName(std::string name) {
    // Must come before the move, which may leave the name empty.
    SortingLayer::Add(name);
    m_sortingLayerName = std::move(name);
}

int Renderer::GetSortingLayerID() const { return SortingLayer::NameToID(m_sortingLayerName); }

void Renderer::SetSortingLayerID(int id) {
    std::string name = SortingLayer::IDToName(id);
    m_sortingLayerName = name.empty() ? "Default" : std::move(name);
}

void Renderer::SetSharedMaterial(Material* material) {
    DropOwnMaterial();
    m_shared = material;
}

Material* Renderer::GetMaterial() {
    if (Material* own = m_own.Get()) return own;
    Material* shared = m_shared.Get();
    if (!shared) return nullptr;
    auto copy = std::make_unique<Material>(shared->GetName() + " (Instance)", shared->GetShaderName());
    // Values are copied once, so later changes to the shared material do not reach an existing
    // copy.
    for (const auto& [k, v] : shared->Floats()) copy->SetFloat(k, v);
    for (const auto& [k, v] : shared->Colors()) copy->SetColor(k, v);
    for (const auto& [k, v] : shared->Vectors()) copy->SetVector(k, v);
    Material* made = Asset::Adopt(std::move(copy));
    m_own = made;
    return made;
}

void Renderer::SetMaterial(Material* material) {
    // The given material becomes the shared one, so the next GetMaterial call makes a fresh copy
    // of it.
    DropOwnMaterial();
    m_shared = material;
}

void Renderer::DropOwnMaterial() {
    if (Material* own = m_own.Get()) Object::Destroy(own);
    m_own.Reset();
}

} // namespace engine
