#include "framework/resources/RawAssetInfo.h"

#include "framework/kernel/CLog.h"

#include <utility>

namespace GameFramework {

RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, int version,
                           bool isInApp)
    : m_assetName(std::move(assetName)),
      m_localPath(std::move(localPath)),
      m_remoteURL(std::move(remoteURL)),
      m_version(version),
      m_isInApp(isInApp) {
    if (!CLog::IsTagActive(LogTAG::AssetBundles)) return;
    CLog::AssetBundlesLog("CreateRawAssetInfo:AssetName=[" + m_assetName + "] LocalPath=[" + m_localPath +
                          "] RemoteURL=[" + m_remoteURL + "] Version=[" + std::to_string(m_version) + "]");
}

RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath)
    : RawAssetInfo(std::move(assetName), std::move(localPath), std::string(), 0, true) {}

} // namespace GameFramework
