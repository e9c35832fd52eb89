/*
 * Stores named overrides in three maps, one per value type. A setter or getter touches just the
 * map of its own type, so one name can hold a float, a colour and a vector side by side, while
 * HasProperty, IsEmpty and Clear cover all three.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Per-renderer overrides of material properties, applied without changing the material.
class MaterialPropertyBlock {
public:
    // Setting a name again replaces its value; the by-value name is moved into the key to avoid a
    // second copy.
    void SetFloat(std::string name, float v) { m_floats[std::move(name)] = v; }
    void SetColor(std::string name, const Color& c) { m_colors[std::move(name)] = c; }
    void SetVector(std::string name, const Vector4& v) { m_vectors[std::move(name)] = v; }
    /// A missing name reads as the default value.
    float GetFloat(std::string_view name) const { return Lookup(m_floats, name, 0.0f); }
    Color GetColor(std::string_view name) const { return Lookup(m_colors, name, Color{}); }
    Vector4 GetVector(std::string_view name) const { return Lookup(m_vectors, name, Vector4{}); }
    bool HasProperty(std::string_view name) const {
        return m_floats.contains(name) || m_colors.contains(name) || m_vectors.contains(name);
    }
    bool IsEmpty() const { return m_floats.empty() && m_colors.empty() && m_vectors.empty(); }
    void Clear() {
        m_floats.clear();
        m_colors.clear();
        m_vectors.clear();
    }

private:
    template <class M, class V>
    static V Lookup(const M& map, std::string_view key, V fallback) {
        auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }
    // The transparent comparator lets find and contains take a string_view without building a
    // std::string for each lookup.
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, Vector4, std::less<>> m_vectors;
};

} // namespace engine
