/*
 * Creates the hub on demand and keeps two tables per feature: the cached open flag and the bound
 * buttons. BindFunctionBtn first gets the flag through GetSDKOpenFunctionState, then stores the
 * buttons and applies it to them.
 */
#include "sdk/ROZOVAZadezev.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/CLog.h"

namespace Sdk {

namespace {
engine::Ref<ROZOVAZadezev> g_instance;
}

ROZOVAZadezev* ROZOVAZadezev::Instance() {
    if (!g_instance) {
        auto* go = engine::GameObject::Create("ROZOVAZadezev");
        // Without this a scene load would destroy the object, and with it the cached flags and
        // button lists.
        engine::SceneManager::DontDestroyOnLoad(go);
        g_instance = go->AddComponent<ROZOVAZadezev>();
    }
    return g_instance.Get();
}

void ROZOVAZadezev::InitSDK() { Instance()->m_initCount += 1; }

bool ROZOVAZadezev::GetSDKOpenFunctionState(GameFramework::SDKOpenFunction feature, bool refresh) {
    const int id = static_cast<int>(feature);
    auto it = m_featureStates.find(feature);
    if (it == m_featureStates.end() || refresh) {
        GameFramework::CLog::SDKLog("GetSDKOpenFunctionState ask " + std::to_string(id));
        // No platform side answers, so the feature stays closed.
        it = m_featureStates.insert_or_assign(feature, false).first;
    }
    GameFramework::CLog::SDKLog("GetSDKOpenFunctionState " + std::to_string(id) + " = " + GameFramework::ToText(it->second));
    return it->second;
}

void ROZOVAZadezev::BindFunctionBtn(GameFramework::SDKOpenFunction feature, const std::vector<engine::GameObject*>& buttons,
                                    const GameFramework::ObjectArray& /*args*/) {
    const bool open = GetSDKOpenFunctionState(feature, false);
    auto& bound = m_buttons[feature];
    for (engine::GameObject* button : buttons) {
        if (!button) continue;
        // Binding the same button twice stores it twice, and BoundButtons then lists it twice.
        bound.emplace_back(button);
        button->SetActive(open);
    }
}

std::vector<engine::GameObject*> ROZOVAZadezev::BoundButtons(GameFramework::SDKOpenFunction feature) const {
    std::vector<engine::GameObject*> out;
    auto it = m_buttons.find(feature);
    if (it == m_buttons.end()) return out;
    // References whose object is gone are skipped but stay stored.
    for (const auto& button : it->second)
        if (button) out.push_back(button.Get());
    return out;
}

} // namespace Sdk
