#pragma once

#include "framework/resources/AssetBundleLoadOperation.h"

#include <memory>
#include <string>

namespace engine {
class SceneLoadOperation;
}

namespace GameFramework {

/// Waits for the named scene bundle, then loads one of its scenes, replacing the open scenes
/// or added to them.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetbundleName, std::string levelName, bool isAdditive);
    ~AssetBundleLoadLevelOperation() override;

    bool Update() override;
    /// The scene load has ended and may activate; without one, true once the bundle's load failed.
    bool IsDone() override;
    float Progress() override;
    /// Ends the wait with an error when no result came.
    void Cancel() override;

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    const std::string& LevelName() const { return m_LevelName; }
    bool IsAdditive() const { return m_IsAdditive; }
    /// The lookup's error text; empty while none.
    const std::string& DownloadingError() const { return m_DownloadingError; }
    /// The engine scene load once started.
    const std::shared_ptr<engine::SceneLoadOperation>& Request() const { return m_Request; }

protected:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive = false;
    std::string m_DownloadingError;
    std::shared_ptr<engine::SceneLoadOperation> m_Request;

private:
    bool m_reported = false;
};

} // namespace GameFramework
