#pragma once

#include <string>

namespace GameFramework {

/// Where one raw (not bundled) file lives, as the bundle services answer it. Read-only.
class RawAssetInfo {
public:
    /// Every field from the arguments; writes a "CreateRawAssetInfo:" AssetBundles line.
    RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, int version, bool isInApp);
    /// No URL, version 0, in the app.
    RawAssetInfo(std::string assetName, std::string localPath);

    const std::string& AssetName() const { return m_assetName; }
    const std::string& LocalPath() const { return m_localPath; }
    const std::string& RemoteURL() const { return m_remoteURL; }
    int Version() const { return m_version; }
    /// The file lies inside the installed app (the caller then uses its own streaming path).
    bool IsInAPP() const { return m_isInApp; }

private:
    std::string m_assetName;
    std::string m_localPath;
    std::string m_remoteURL;
    int m_version = 0;
    bool m_isInApp = true;
};

} // namespace GameFramework
