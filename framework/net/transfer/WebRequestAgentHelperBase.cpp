#include "framework/net/transfer/WebRequestAgentHelperBase.h"

#include "engine/core/SceneManager.h"

namespace GameFramework {

void WebRequestAgentHelperBase::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

} // namespace GameFramework
