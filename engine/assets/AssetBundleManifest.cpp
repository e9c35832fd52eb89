/*
 * Answers which bundles a build has, their variants and what each one depends on. AddBundle fills
 * the rows, the getters copy out of them, and GetAllDependencies walks the direct dependencies
 * breadth first. The rows sit in a map ordered by name, which is what sorts the name lists.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <deque>
#include <set>

namespace engine {

void AssetBundleManifest::AddBundle(std::string bundleName, std::vector<std::string> dependencies, std::string variant) {
    m_entries[std::move(bundleName)] = Entry{std::move(dependencies), std::move(variant)};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& [n, e] : m_entries) out.push_back(n);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> out;
    for (const auto& [n, e] : m_entries)
        if (!e.variant.empty()) out.push_back(n);
    return out;
}

std::string AssetBundleManifest::GetVariant(std::string_view bundleName) const {
    auto it = m_entries.find(bundleName);
    return it == m_entries.end() ? std::string{} : it->second.variant;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    auto it = m_entries.find(bundleName);
    return it == m_entries.end() ? std::vector<std::string>{} : it->second.dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    std::vector<std::string> out;
    // Starting with the bundle itself as seen keeps it out of the result when a cycle leads back
    // to it. If A needs B and C, B needs D, and C needs D and A, the answer for A is B, C, D.
    std::set<std::string, std::less<>> seen{std::string(bundleName)};
    std::deque<std::string> queue{std::string(bundleName)};
    while (!queue.empty()) {
        std::string current = std::move(queue.front());
        queue.pop_front();
        // A dependency without a row of its own is still listed but leads no further.
        for (const auto& dep : GetDirectDependencies(current)) {
            if (!seen.insert(dep).second) continue;
            out.push_back(dep);
            queue.push_back(dep);
        }
    }
    return out;
}

} // namespace engine
