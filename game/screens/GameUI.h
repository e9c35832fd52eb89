#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "framework/kernel/Any.h"
#include "game/screens/GameScreen.h"

#include <string>
#include <string_view>

namespace Proj_ylm {

/// Opens and closes the game's screens: each screen is one object named after its class
/// under "UIRoot", made on first open and destroyed on close.
class GameUI {
public:
    template <class T>
    static T* OpenUI(const GameFramework::ObjectArray& args = {}) {
        T* screen = Get<T>();
        if (!screen) {
            engine::GameObject* go = engine::GameObject::Create(std::string(ShortName(T::StaticTypeName())));
            go->GetTransform()->SetParent(Root()->GetTransform(), false);
            screen = go->AddComponent<T>();
            MarkOpened(screen);
        }
        screen->OnOpen(args);
        return screen;
    }
    template <class T>
    static T* Get() {
        engine::Transform* t = Root()->GetTransform()->Find(ShortName(T::StaticTypeName()));
        if (!t || t->GetGameObject()->IsDestroyRequested()) return nullptr;
        return t->GetGameObject()->GetComponent<T>();
    }
    template <class T>
    static bool IsOpen() { return Get<T>() != nullptr; }
    template <class T>
    static void CloseUI() { Close(Get<T>()); }
    static void Close(GameScreen* screen);
    /// Completes once `screen` has loaded (at once when it is null or loaded).
    static engine::Task<> WaitLoaded(GameScreen* screen);
    /// The object holding every screen.
    static engine::GameObject* Root();

private:
    static std::string_view ShortName(std::string_view fullName) {
        const auto dot = fullName.rfind('.');
        return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
    }
    static void MarkOpened(GameScreen* screen);
};

} // namespace Proj_ylm
