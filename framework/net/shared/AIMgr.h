#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/net/shared/AIChat.h"

#include <memory>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Hands out chats; a component on the scene object "AIMgr" kept across scene loads. A second
/// manager created while one lives destroys its own object.
class AIMgr : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.AIMgr")

public:
    static constexpr std::string_view ObjectName = "AIMgr";

    /// The live manager; finds or creates its scene object and component.
    static AIMgr* Instance();

    /// A new chat, also kept in the manager's list.
    std::shared_ptr<AIChat> CreateAIChat();
    /// Does nothing: the chat stays in the list.
    void CloseChat(const std::shared_ptr<AIChat>& chat);
    const std::vector<std::shared_ptr<AIChat>>& Chats() const { return m_chats; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<AIChat>> m_chats;
    bool m_owner = false;  ///< this is the manager that set the created flag

    static inline bool s_created = false;
    static inline engine::Ref<AIMgr> s_instance;
};

} // namespace GameFramework
