/*
 * Keeps one manager alive through two statics: s_instance caches the component for Instance, and
 * s_created lets Awake detect a duplicate. Chats are shared between the caller and the list.
 */
#include "framework/net/shared/AIMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/CLog.h"

namespace GameFramework {

AIMgr* AIMgr::Instance() {
    // An object whose destruction is already requested counts as gone, so callers don't receive a
    // dying manager.
    if (AIMgr* live = s_instance.Get(); live && !live->IsDestroyRequested() && !live->GetGameObject()->IsDestroyRequested())
        return live;
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go || go->IsDestroyRequested()) go = engine::GameObject::Create(std::string(ObjectName));
    AIMgr* manager = go->GetOrAddComponent<AIMgr>();
    engine::SceneManager::DontDestroyOnLoad(go);
    s_instance = manager;
    return manager;
}

void AIMgr::Awake() {
    if (s_created) {
        CLog::Warning("场景里面有多个AIMgr，删除后创建的一个");
        // The duplicate leaves before m_owner is set, so its OnDestroy leaves s_created true for
        // the first manager.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    s_created = true;
    m_owner = true;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void AIMgr::OnDestroy() {
    // Once the first manager is gone a new one may be made.
    if (m_owner) s_created = false;
    if (s_instance.Get() == this) s_instance.Reset();
}

std::shared_ptr<AIChat> AIMgr::CreateAIChat() {
    auto chat = std::make_shared<AIChat>();
    m_chats.push_back(chat);
    return chat;
}

void AIMgr::CloseChat(const std::shared_ptr<AIChat>& /*chat*/) {}

} // namespace GameFramework
