#pragma once

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace GameFramework {

class ResourcesInfo;

/// Answers the engine's atlas requests (late binding) on the classic back end: from the bundles
/// the asset-bundle manager has loaded, or, when the atlas is not there, by loading its bundle
/// through the classic facade and answering once the load ends. Placed in a scene; subscribed
/// while enabled and only while the classic back end is active. Main thread.
///
/// Requests waiting for a reload are kept per atlas bundle: each is answered once, with the atlas
/// it asked for; a reload that fails leaves the requests of its atlas waiting.
class AtlasLoader : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.AtlasLoader")

public:
    /// While true, requests are ignored and never answered (shared by all instances).
    static inline bool IsDisabled = false;
    /// When false, a request for an atlas that is not loaded is answered at once with null.
    bool isAutoLoaderAtlas = true;

    /// Bundle of the atlas with tag `tag`: lower("UIAtlas/" + tag + ".spriteatlas.pakx").
    static std::string AtlasBundleName(const std::string& tag);

    /// Answers a request for the atlas `tag` (see the class comment).
    void OnAtlasRequested(const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& callback);
    /// The atlas `assetName` from the already loaded bundle `bundleName`, or null (logged).
    static engine::SpriteAtlas* FindLoadedAtlas(const std::string& bundleName, const std::string& assetName);
    /// End of a reload: hands the atlas to the requests waiting for its bundle.
    void OnAtlasLoaded(const std::shared_ptr<ResourcesInfo>& info);

    /// Subscribed to the engine's atlas-request event.
    bool IsSubscribed() const { return m_connection.IsConnected(); }
    /// Requests waiting for the reload of `bundleName`.
    int PendingCount(const std::string& bundleName) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SpriteAtlasManager::Connection m_connection;
    /// Waiting requests by atlas bundle name.
    std::map<std::string, std::vector<engine::SpriteAtlasManager::AtlasCallback>> pendingCallback;
};

} // namespace GameFramework
