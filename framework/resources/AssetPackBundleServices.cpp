/*
 * Answers bundle and raw asset queries from an index that the constructor parses once. Both
 * queries go through Find, then join the pack root and the entry's file name into a path. A name
 * that is not in the index logs a warning and yields an info with that name and an empty path. The
 * two checks ignore the index and return true even for unlisted names.
 */
#include "framework/resources/AssetPackBundleServices.h"

#include "framework/kernel/CLog.h"

namespace GameFramework {

AssetPackBundleServices::AssetPackBundleServices(std::string_view indexText, std::string_view packRootPath,
                                                 GPAssetPackType packType)
    : m_manifest(indexText), m_root(std::string(packRootPath) + "/"), m_packType(packType) {}

bool AssetPackBundleServices::CheckContentIntegrity(std::string_view) { return true; }

const PatchElement* AssetPackBundleServices::Find(std::string_view name) const {
    const PatchElement* element = m_manifest.Find(name);
    if (!element) CLog::Warning("Not found element in patch manifest : " + std::string(name));
    return element;
}

BundleAssetInfo AssetPackBundleServices::GetAssetBundleInfo(std::string_view bundleName) {
    const PatchElement* element = Find(bundleName);
    if (!element) return BundleAssetInfo(std::string(bundleName), std::string());
    // An index without a random seed passes an empty string here. The last argument is true only
    // for InstallTime packs.
    return BundleAssetInfo(std::string(bundleName), m_root + element->ObfuscatorName, std::string(), element->Version,
                           m_manifest.IsEncrypAB, element->ObfuscatorName,
                           m_manifest.RandomSeed().value_or(std::string()),
                           m_packType == GPAssetPackType::InstallTime);
}

RawAssetInfo AssetPackBundleServices::GetRawAssetInfo(std::string_view assetName) {
    const PatchElement* element = Find(assetName);
    if (!element) return RawAssetInfo(std::string(assetName), std::string());
    return RawAssetInfo(std::string(assetName), m_root + element->ObfuscatorName, std::string(), element->Version,
                        false);
}

bool AssetPackBundleServices::CheckHaveLocalAsset(std::string_view) { return true; }

} // namespace GameFramework
