/*
 * Turns bundle and raw asset names into locations inside the app by looking them up in a parsed
 * index. Both info getters go through Find, which warns and returns null for an unlisted name as
 * well as before an index is read; they then answer with the name and an empty string in place of
 * the path.
 */
#include "framework/resources/StreamingBundleServices.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"

#include <string>

namespace GameFramework {

// Reading again destroys the earlier manifest first, so element pointers obtained from it must not
// be kept across this call.
void StreamingBundleServices::ReadStreamingPatchManifest(std::string_view indexText) { m_manifest.emplace(indexText); }

bool StreamingBundleServices::CheckContentIntegrity(std::string_view) { return true; }

const PatchElement* StreamingBundleServices::Find(std::string_view name) const {
    const PatchElement* element = m_manifest ? m_manifest->Find(name) : nullptr;
    if (!element) CLog::Warning("Not found element in patch manifest : " + std::string(name));
    return element;
}

BundleAssetInfo StreamingBundleServices::GetAssetBundleInfo(std::string_view bundleName) {
    const PatchElement* element = Find(bundleName);
    if (!element) return BundleAssetInfo(std::string(bundleName), std::string());
    return BundleAssetInfo(std::string(bundleName), AppSetting::ABStreamingAssetsPath() + element->ObfuscatorName,
                           std::string(), element->Version, m_manifest->IsEncrypAB, element->ObfuscatorName,
                           m_manifest->RandomSeed().value_or(std::string()), true);
}

RawAssetInfo StreamingBundleServices::GetRawAssetInfo(std::string_view assetName) {
    const PatchElement* element = Find(assetName);
    if (!element) return RawAssetInfo(std::string(assetName), std::string());
    return RawAssetInfo(std::string(assetName), AppSetting::ABStreamingAssetsPath() + element->ObfuscatorName,
                        std::string(), element->Version, true);
}

bool StreamingBundleServices::CheckHaveLocalAsset(std::string_view bundleName) {
    // Asks the manifest directly instead of through Find, so testing for an absent bundle logs no
    // warning.
    return m_manifest && m_manifest->ContainsByBundleName(bundleName);
}

} // namespace GameFramework
