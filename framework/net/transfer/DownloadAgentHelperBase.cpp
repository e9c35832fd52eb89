#include "framework/net/transfer/DownloadAgentHelperBase.h"

#include "engine/core/SceneManager.h"

namespace GameFramework {

void DownloadAgentHelperBase::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

} // namespace GameFramework
