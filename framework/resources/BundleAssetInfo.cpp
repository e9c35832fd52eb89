/*
 * Builds the record that describes one bundle, either from a name and path alone or from every
 * field. The full constructor also writes a detailed log line when that log tag is active.
 */
#include "framework/resources/BundleAssetInfo.h"

#include "framework/kernel/CLog.h"

#include <utility>

namespace GameFramework {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
} // namespace

// The remaining fields keep the defaults of their declarations.
BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath)
    : BundleName(std::move(bundleName)), LocalPath(std::move(localPath)) {}

BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, int version,
                                 bool isEncrypAB, std::string obfuscatorName, std::string randomSeed, bool inApp)
    : BundleName(std::move(bundleName)),
      ObfuscatorName(std::move(obfuscatorName)),
      LocalPath(std::move(localPath)),
      RemoteURL(std::move(remoteURL)),
      Version(version),
      IsEncrypAB(isEncrypAB),
      RandomSeed(std::move(randomSeed)),
      isInApp(inApp) {
    // Tested first so that the long text is not built for each record while the tag is off. The
    // text reads the members, since the string parameters have already been moved from.
    if (!CLog::IsTagActive(LogTAG::AssetBundlesDetailed)) return;
    CLog::Log(LogTAG::AssetBundlesDetailed,
              "CreateBundleAssetInfo:BundleName=[" + BundleName + "] LocalPath=[" + LocalPath + "] RemoteURL=[" +
                  RemoteURL + "] Version=[" + std::to_string(Version) + "] IsEncrypAB=[" + BoolText(IsEncrypAB) +
                  "] ObfuscatorName=[" + ObfuscatorName + "] isInApp=[" + BoolText(isInApp) + "]");
}

} // namespace GameFramework
