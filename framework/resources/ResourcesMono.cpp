/*
 * Marks the routine host's object on waking so scene changes do not destroy it.
 */
#include "framework/resources/ResourcesMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace GameFramework {

void ResourcesMono::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

} // namespace GameFramework
