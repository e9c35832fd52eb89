#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A shader name with named float, colour and vector properties.
class Material final : public Asset {
    ENGINE_TYPE("engine.Material")

public:
    static constexpr AssetKind StaticKind = AssetKind::Material;
    Material(std::string name, std::string shaderName) : Asset(std::move(name)), m_shader(std::move(shaderName)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// Name of the shader the material is drawn with.
    const std::string& GetShaderName() const { return m_shader; }

    // Properties (a missing name reads as the default value)
    float GetFloat(std::string_view prop) const { return Lookup(m_floats, prop, 0.0f); }
    void SetFloat(std::string prop, float v) { m_floats[std::move(prop)] = v; }
    Color GetColor(std::string_view prop) const { return Lookup(m_colors, prop, Color{}); }
    void SetColor(std::string prop, const Color& c) { m_colors[std::move(prop)] = c; }
    Vector4 GetVector(std::string_view prop) const { return Lookup(m_vectors, prop, Vector4{}); }
    void SetVector(std::string prop, const Vector4& v) { m_vectors[std::move(prop)] = v; }
    /// True when a property of any type has that name.
    bool HasProperty(std::string_view prop) const {
        return m_floats.contains(prop) || m_colors.contains(prop) || m_vectors.contains(prop);
    }

    /// All properties by type, for writers.
    const std::map<std::string, float, std::less<>>& Floats() const { return m_floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return m_colors; }
    const std::map<std::string, Vector4, std::less<>>& Vectors() const { return m_vectors; }

private:
    template <class M, class V>
    static V Lookup(const M& map, std::string_view key, V fallback) {
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }

    std::string m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Vector4, std::less<>> m_vectors;
};

} // namespace engine
